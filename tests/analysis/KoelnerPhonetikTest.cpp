// The Kölner Phonetik, each code worked out by hand from the letter rules:
// the digits of every letter, then runs taken as one and the zeros out but
// a leading one. The classic example, the spellings a register mixes up,
// the context rules of C, D, T, P and X, and words coded one by one.
#include <gtest/gtest.h>

#include "analysis/KoelnerPhonetik.h"
#include "tests/core/CaseName.h"

namespace {

struct TPhonCase {
  const char* text;
  const char* digits;
  const char* code;
};

class KoelnerPhonetikTest : public ::testing::TestWithParam<TPhonCase> {};

TEST_P(KoelnerPhonetikTest, GivesTheDigitsAndTheCode) {
  EXPECT_EQ(KoelnerPhonetikDigits(GetParam().text), GetParam().digits);
  EXPECT_EQ(KoelnerPhonetik(GetParam().text), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Names, KoelnerPhonetikTest,
                         ::testing::Values(
                             // M6 Ü0 L5 L5 E0 R7, the hyphen ends the word; L5 Ü0 D2 E0 N6 S8,
                             // C after S 8, H none, E0 I0, D before T 2, T2.
                             TPhonCase{"Müller-Lüdenscheidt", "60550750206880022", "65752682"},
                             TPhonCase{"Mueller", "6005507", "657"}, TPhonCase{"Meier", "60007", "67"},
                             TPhonCase{"Mayer", "60007", "67"}, TPhonCase{"Maier", "60007", "67"},
                             // S8, C after S 8, H none, M6 I0, D or T before T 2.
                             TPhonCase{"Schmidt", "886022", "862"}, TPhonCase{"Schmitt", "886022", "862"},
                             TPhonCase{"Schmid", "88602", "862"},
                             // T before Z 8: no Schmidt.
                             TPhonCase{"Schmitz", "886088", "868"},
                             // C first before A: 4, like K.
                             TPhonCase{"Katharina", "40207060", "4276"}, TPhonCase{"Catharina", "40207060", "4276"},
                             TPhonCase{"Carl", "4075", "475"}, TPhonCase{"Karl", "4075", "475"},
                             // C inside before I: 8.
                             TPhonCase{"Cäcilie", "4080500", "485"},
                             // P before H 3, like F.
                             TPhonCase{"Philipp", "305011", "351"}, TPhonCase{"Filip", "30501", "351"},
                             TPhonCase{"Joseph", "00803", "083"}, TPhonCase{"Josef", "00803", "083"},
                             // ß as s.
                             TPhonCase{"Strauß", "827008", "8278"}, TPhonCase{"Strauss", "8270088", "8278"},
                             // X 48, but 8 after C, K, Q.
                             TPhonCase{"Xaver", "480307", "4837"}, TPhonCase{"Max", "6048", "648"},
                             // Each word on its own: the C of Carl stands first in its word and
                             // is not read as a C after S.
                             TPhonCase{"Hans Carl", "0684075", "068475"}, TPhonCase{"", "", ""},
                             TPhonCase{"- ?", "", ""}),
                         NameCases(&TPhonCase::text));

}  // namespace
