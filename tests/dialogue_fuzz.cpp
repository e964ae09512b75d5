// The dialogue on any bytes: it must write both records and return 0, the
// names as typed (each a line, less the CR of a CR LF) and the balance as
// the amount reader reads what follows them. Where the standard library's
// own reader rounds right (libstdc++ on glibc), the amount reader must read
// what follows the names exactly as that one does: the same value bits, the
// same stream state and the same characters left unread.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The next line of `text` from `at`, as the dialogue reads a name.
std::string Line(const std::string& text, std::size_t& at) {
  const std::size_t end = std::min(text.find('\n', at), text.size());
  std::string line = text.substr(at, end - at);
  if (end < text.size() && !line.empty() && line.back() == '\r')
    line.pop_back();
  at = std::min(end + 1, text.size());
  return line;
}

// Reads an amount from `in` into `amount`, which starts at the dialogue's 0;
// returns what is left unread.
std::string Read(std::istream& in, float& amount) {
  in >> amount;
  const std::ios_base::iostate state = in.rdstate();
  in.clear();
  std::string unread{std::istreambuf_iterator<char>(in), {}};
  in.setstate(state);
  return unread;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  const std::string first = Line(input, at);
  const std::string last = Line(input, at);
  std::istringstream rest(input.substr(at));
  rest.imbue(amount::WithReader(std::locale::classic()));
  float amount = 0.0F;
  const std::string unread = Read(rest, amount);
  std::ostringstream expected;
  expected << "Please enter a first name: Please enter a last name: Please "
              "enter a tuition amount: \nStudent 1 holds: []-First Name\n[]-"
              "Last Name\n[0]-Tuition Balance\n\nStudent 2 holds: ["
           << first << "]-First Name\n[" << last << "]-Last Name\n[" << amount
           << "]-Tuition Balance\n\n";

  std::istringstream in(input);
  in.imbue(rest.getloc());
  std::ostringstream out;
  Require(dialogue::Converse(in, out, out) == 0, "status not 0");
  Require(out.str() == expected.str(), "records not as typed");

#if defined(__GLIBC__) && defined(__GLIBCXX__)
  std::istringstream native(input.substr(at));
  float nativeAmount = 0.0F;
  Require(Read(native, nativeAmount) == unread &&
              native.rdstate() == rest.rdstate() &&
              std::memcmp(&nativeAmount, &amount, sizeof amount) == 0,
          "amount read otherwise than by the standard library");
#endif
  return 0;
}
