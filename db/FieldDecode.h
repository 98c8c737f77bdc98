// Whether a value read out of a damaged table can stand as a field's value.
// A damaged record can still parse into values of the wrong kind: a number
// where text belongs, text or bytes where a number belongs, text cut off
// into zero bytes. Such a value is never converted into one (a text read as
// the number 0, NUL bytes in a name): the row it is in is not taken.
#pragma once

#include <string>

#include "db/RowValue.h"
#include "db/Schema.h"

// How a value is stored in a record.
enum class TStoredKind { Null, Integer, Real, Text, Blob };

struct TStoredValue {
  TStoredKind kind = TStoredKind::Null;
  long long integer = 0;
  double real = 0;
  std::string bytes;  // of Text and Blob
};

// Sets out to the field's value; false when the stored value cannot be one.
// Text fields take text without NUL bytes, bytes that are such text (UTF-8),
// and numbers as the text SQLite gives them; number fields take whole
// numbers only.
bool DecodeField(FieldType type, const TStoredValue& stored, TRowValue& out);

// True for the fields that hold text (Alpha, Memo).
bool IsTextField(FieldType type);
