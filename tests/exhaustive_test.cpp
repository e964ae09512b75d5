// Reads back every positive finite float of one slice of them (or every
// STRIDE-th) through the amount reader's core, with each conversion this
// build trusts, and checks the bits worked out from the floats themselves,
// never from another reader:
//   - the float's shortest text and its 9-significant-digit text, with
//     either sign, give the float;
//   - the midpoint between it and the next float up reads as the even one of
//     the two; the doubles just below and just above the midpoint, and a
//     text of 130 digits a hair above it, read as the lower and the upper
//     float. Past the largest float, the upper one is too large: the
//     read fails and gives the largest float.
//
//   exhaustive_test SLICE SLICES [STRIDE]
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "amount/decimal.h"
#include "amount/parse.h"
#include "amount/to_float.h"

namespace {

constexpr std::uint32_t kInfinity = 0x7f800000U;
constexpr std::uint32_t kSign = 0x80000000U;

float FromBits(std::uint32_t bits) {
  float value = 0.0F;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

template <typename Number, typename... Format>
std::string Text(Number value, Format... format) {
  char text[200];
  return {text, std::to_chars(text, text + sizeof text, value, format...).ptr};
}

class Reader {
 public:
  // The conversion the program uses; glibc's strtof rounds right too.
  Reader() {
    conversions_.push_back(amount::BestConversion());
#if defined(__GLIBC__)
    if (conversions_[0] != amount::Conversion::kStrtof) {
      conversions_.push_back(amount::Conversion::kStrtof);
    }
#endif
  }

  // Reads `text` whole with each conversion; it must give `bits`, and fail
  // as too large exactly where `bits` is infinity's.
  void Expect(const std::string& text, std::uint32_t bits) {
    amount::Decimal decimal;
    const bool whole =
        amount::Parse(text.begin(), text.end(), decimal) == text.end();
    const bool tooLarge = (bits & ~kSign) == kInfinity;
    const std::uint32_t expected = tooLarge ? bits - 1 : bits;
    for (const amount::Conversion conversion : conversions_) {
      const amount::Result result = amount::ToFloat(decimal, conversion);
      std::uint32_t read = 0;
      std::memcpy(&read, &result.value, sizeof read);
      ++readings_;
      if (whole && read == expected &&
          (result.status == amount::Status::kTooLarge) == tooLarge) {
        continue;
      }
      if (++wrong_ <= 20) {
        std::printf("\"%s\" (conversion %d): bits %08" PRIx32
                    ", expected %08" PRIx32 "%s\n",
                    text.c_str(), static_cast<int>(conversion), read, expected,
                    tooLarge ? ", too large" : "");
      }
    }
  }

  std::uint64_t readings() const { return readings_; }
  std::uint64_t wrong() const { return wrong_; }

 private:
  std::vector<amount::Conversion> conversions_;
  std::uint64_t readings_ = 0;
  std::uint64_t wrong_ = 0;
};

// The float `bits` and the midpoint above it.
void Check(Reader& reader, std::uint32_t bits) {
  const float value = FromBits(bits);
  for (const std::string& text :
       {Text(value), Text(value, std::chars_format::scientific, 8)}) {
    reader.Expect(text, bits);
    reader.Expect("-" + text, bits | kSign);
  }
  const std::uint32_t upper = bits + 1;
  const double next = upper == kInfinity ? std::ldexp(1.0, 128)
                                         : static_cast<double>(FromBits(upper));
  const double midpoint = (static_cast<double>(value) + next) / 2;
  reader.Expect(Text(std::nextafter(midpoint, 0.0)), bits);
  reader.Expect(Text(std::nextafter(midpoint, next)), upper);
  // The midpoint's exact digits, with zeros after them past the digits the
  // reader keeps; then a 1 after those zeros, a hair above the midpoint.
  std::string text = Text(midpoint, std::chars_format::scientific, 128);
  reader.Expect(text, bits % 2 == 0 ? bits : upper);
  reader.Expect(text.insert(text.find('e'), "1"), upper);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: exhaustive_test SLICE SLICES [STRIDE]\n");
    return 2;
  }
  const std::uint64_t slice = std::strtoull(argv[1], nullptr, 10);
  const std::uint64_t slices = std::strtoull(argv[2], nullptr, 10);
  const std::uint64_t stride =
      argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  const std::uint64_t first = kInfinity * slice / slices;
  const std::uint64_t end = kInfinity * (slice + 1) / slices;
  Reader reader;
  std::uint64_t floats = 0;
  for (std::uint64_t bits = first; bits < end && reader.wrong() < 20;
       bits += stride, ++floats) {
    Check(reader, static_cast<std::uint32_t>(bits));
  }
  std::printf("floats %08" PRIx64 " to %08" PRIx64 ", every %" PRIu64
              ": %" PRIu64 " floats, %" PRIu64 " readings, %" PRIu64 " wrong\n",
              first, end - 1, stride, floats, reader.readings(),
              reader.wrong());
  return floats > 0 && reader.wrong() == 0 ? 0 : 1;
}
