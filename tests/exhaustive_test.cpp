// Reads back every positive finite float of one slice of them, or every
// STRIDE-th, through the amount reader's core, and checks the bits that the
// floats themselves give, never another reader's:
//   - the float's shortest text and its 9-significant-digit text, with
//     either sign, give the float;
//   - the midpoint between it and the next float up, exact to its last digit
//     and with zeros past the digits the reader keeps, reads as the even one
//     of the two; the doubles just below and above it, and the midpoint with
//     a 1 after those zeros, read as the lower and the upper float. Past the
//     largest float, the upper one is too large: the read gives the largest
//     float and fails.
// It reads with the conversion the program uses and, on glibc, whose strtof
// rounds right, with strtof too.
//
//   exhaustive_test SLICE SLICES [STRIDE]
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "amount/parse.h"
#include "amount/to_float.h"

namespace {

constexpr std::uint32_t kInfinity = 0x7f800000U;
std::uint64_t readings = 0;
std::uint64_t wrong = 0;

template <typename Number, typename... Format>
std::string Text(Number value, Format... format) {
  char text[200];
  return {text, std::to_chars(text, text + sizeof text, value, format...).ptr};
}

void Expect(const std::string& text, std::uint32_t bits) {
  amount::Decimal decimal;
  const bool whole =
      amount::Parse(text.begin(), text.end(), decimal) == text.end();
  const bool tooLarge = (bits & ~0x80000000U) == kInfinity;
  if (tooLarge) --bits;
  const amount::Conversion conversions[] = {amount::BestConversion(),
                                            amount::Conversion::kStrtof};
#if defined(__GLIBC__)
  const bool bothRoundRight = conversions[0] != conversions[1];
#else
  const bool bothRoundRight = false;
#endif
  for (int i = 0; i < (bothRoundRight ? 2 : 1); ++i) {
    const amount::Result result = amount::ToFloat(decimal, conversions[i]);
    std::uint32_t read = 0;
    std::memcpy(&read, &result.value, sizeof read);
    ++readings;
    if (whole && read == bits &&
        (result.status == amount::Status::kTooLarge) == tooLarge) {
      continue;
    }
    if (++wrong <= 20) {
      std::printf("\"%s\" (conversion %d): bits %08" PRIx32
                  ", expected %08" PRIx32 "%s\n",
                  text.c_str(), static_cast<int>(conversions[i]), read, bits,
                  tooLarge ? ", too large" : "");
    }
  }
}

void Check(std::uint32_t bits) {
  float value = 0.0F;
  std::memcpy(&value, &bits, sizeof value);
  for (const std::string& text :
       {Text(value), Text(value, std::chars_format::scientific, 8)}) {
    Expect(text, bits);
    Expect("-" + text, bits | 0x80000000U);
  }
  const std::uint32_t upper = bits + 1;
  float next = 0.0F;
  std::memcpy(&next, &upper, sizeof next);
  const double nextUp =
      upper == kInfinity ? std::ldexp(1.0, 128) : static_cast<double>(next);
  const double midpoint = (static_cast<double>(value) + nextUp) / 2;
  Expect(Text(std::nextafter(midpoint, 0.0)), bits);
  Expect(Text(std::nextafter(midpoint, nextUp)), upper);
  std::string text = Text(midpoint, std::chars_format::scientific, 128);
  Expect(text, bits % 2 == 0 ? bits : upper);
  Expect(text.insert(text.find('e'), "1"), upper);
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t slice =
      argc > 2 ? std::strtoull(argv[1], nullptr, 10) : 0;
  const std::uint64_t slices =
      argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const std::uint64_t stride =
      argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  const std::uint64_t first = kInfinity * slice / slices;
  const std::uint64_t end = kInfinity * (slice + 1) / slices;
  std::uint64_t floats = 0;
  for (std::uint64_t bits = first; bits < end && wrong < 20; bits += stride) {
    Check(static_cast<std::uint32_t>(bits));
    ++floats;
  }
  std::printf("floats %08" PRIx64 " to %08" PRIx64 ", every %" PRIu64
              ": %" PRIu64 " floats, %" PRIu64 " readings, %" PRIu64 " wrong\n",
              first, end - 1, stride, floats, readings, wrong);
  return floats > 0 && wrong == 0 ? 0 : 1;
}
