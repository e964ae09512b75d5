// The dialogue on any bytes: it must write both records and return 0, the
// names as typed (each a line, less the CR of a CR LF) and the balance as
// the amount reader reads what follows them. Where the standard library's
// own reader rounds right (libstdc++ on glibc), the amount reader must also
// read what follows the names exactly as that one does: the same value bits,
// the same stream state and the same first character left unread.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <iterator>
#include <locale>
#include <sstream>
#include <string>

#include "amount/reader.h"
#include "app/dialogue.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "dialogue_fuzz: %s\n", what);
  std::abort();
}

// Reads the next line of `text` from `at`, as the dialogue reads a name.
std::string Line(const std::string& text, std::size_t& at) {
  const std::size_t end = std::min(text.find('\n', at), text.size());
  std::string line = text.substr(at, end - at);
  if (end < text.size() && !line.empty() && line.back() == '\r')
    line.pop_back();
  at = std::min(end + 1, text.size());
  return line;
}

struct Reading {
  float value = 12345.0F;  // shows whether the read stored a value at all
  std::ios_base::iostate state;
  std::string unread;
};

Reading Read(const std::string& text, const std::locale& locale) {
  std::istringstream in(text);
  in.imbue(locale);
  Reading reading;
  in >> reading.value;
  reading.state = in.rdstate();
  in.clear();
  reading.unread.assign(std::istreambuf_iterator<char>(in), {});
  return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::locale amounts = amount::WithReader(std::locale::classic());
  std::size_t at = 0;
  const std::string first = Line(input, at);
  const std::string last = Line(input, at);
  const Reading amount = Read(input.substr(at), amounts);
  std::ostringstream balance;
  // A read that stored nothing leaves the dialogue's balance at 0.
  const bool stored =
      amount.value != 12345.0F || (amount.state & std::ios_base::failbit) == 0;
  balance << (stored ? amount.value : 0.0F);

  std::istringstream in(input);
  in.imbue(amounts);
  std::ostringstream out;
  std::ostringstream err;
  Require(dialogue::Converse(in, out, err) == 0, "status not 0");
  Require(out.str() ==
              "Please enter a first name: Please enter a last name: "
              "Please enter a tuition amount: \nStudent 1 holds: []-First "
              "Name\n[]-Last Name\n[0]-Tuition Balance\n\nStudent 2 holds: [" +
                  first + "]-First Name\n[" + last + "]-Last Name\n[" +
                  balance.str() + "]-Tuition Balance\n\n",
          "records not as typed");

#if defined(__GLIBC__) && defined(__GLIBCXX__)
  const Reading native = Read(input.substr(at), std::locale::classic());
  Require(std::memcmp(&native.value, &amount.value, sizeof native.value) == 0 &&
              native.state == amount.state && native.unread == amount.unread,
          "amount read otherwise than by the standard library");
#endif
  return 0;
}
