#include "exchange/gedcom/GedOutputFile.h"

#include <chrono>
#include <streambuf>
#include <thread>
#include <vector>

#include "core/Errors.h"
#include "core/ReplacingFile.h"

// An output buffer over the replacing file that remembers the first failure:
// the stream only sees its badbit, Commit gives the message.
class TGedOutputFile::TBuffer : public std::streambuf {
 public:
  explicit TBuffer(std::unique_ptr<TReplacingFile> file) : file_(std::move(file)), data_(1 << 20) {
    setp(data_.data(), data_.data() + data_.size());
  }

  const std::string& Failure() const { return failure_; }
  // Writes the rest and puts the file in place; throws EInOutError.
  void Finish() {
    if (!Drain()) throw EInOutError(failure_);
    file_->Commit();
  }

 protected:
  int_type overflow(int_type ch) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    if (!failure_.empty()) return false;
    try {
      file_->Write(std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    } catch (const EInOutError& e) {
      failure_ = e.what();
      return false;
    }
    setp(data_.data(), data_.data() + data_.size());
    return true;
  }

  std::unique_ptr<TReplacingFile> file_;
  std::vector<char> data_;
  std::string failure_;
};

TGedOutputFile::TGedOutputFile(const std::string& path) : path_(path) {
  const std::string failure = "Die Datei \"" + path + "\" kann nicht geschrieben werden.";
  std::unique_ptr<TReplacingFile> file;
  // A file another program holds open for a moment may be free again soon.
  for (int attempt = 0; !file; ++attempt) {
    try {
      file = std::make_unique<TReplacingFile>(path, failure, true);
    } catch (const EInOutError&) {
      if (attempt == 2) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  buffer_ = std::make_unique<TBuffer>(std::move(file));
  stream_ = std::make_unique<std::ostream>(buffer_.get());
}

TGedOutputFile::~TGedOutputFile() = default;

std::string TGedOutputFile::Failure() const { return buffer_->Failure(); }

void TGedOutputFile::Commit() {
  // Without a commit the replacing file takes its temporary file away again.
  stream_->flush();
  buffer_->Finish();
}
