#include "db/FieldDecode.h"

#include <cmath>
#include <cstdio>

#include "core/Utf8.h"

bool IsTextField(FieldType type) { return type == FieldType::Alpha || type == FieldType::Memo; }

bool DecodeField(FieldType type, const TStoredValue& v, TRowValue& out) {
  out = TRowValue{};
  out.text = IsTextField(type);
  if (v.kind == TStoredKind::Null) return true;
  out.null = false;
  if (out.text) {
    switch (v.kind) {
      case TStoredKind::Integer: out.chars = std::to_string(v.integer); return true;
      case TStoredKind::Real: {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.15g", v.real);
        out.chars = buf;
        return true;
      }
      case TStoredKind::Text:
        if (v.bytes.find('\0') != std::string::npos) return false;
        out.chars = v.bytes;
        return true;
      // One bit of a text's type in the record makes it bytes of the same
      // length: bytes that are text are the text that was written.
      case TStoredKind::Blob:
        if (v.bytes.find('\0') != std::string::npos || !utf8::IsValid(v.bytes)) return false;
        out.chars = v.bytes;
        return true;
      default: return false;
    }
  }
  if (v.kind == TStoredKind::Integer) {
    out.number = v.integer;
    return true;
  }
  // A whole number that SQLite kept as a real; anything else is no number.
  if (v.kind == TStoredKind::Real && std::isfinite(v.real) && v.real == std::floor(v.real) &&
      std::fabs(v.real) < 9.0e18) {
    out.number = static_cast<long long>(v.real);
    return true;
  }
  return false;
}
