#include "standalone/SaContactNames.h"

namespace {

constexpr int NbInputs = 8;
const char* const kInputs = "ABCDEFGH";

} // namespace

QStringList SaContactItems(int n)
{
    QStringList items{QString()};
    int single = 0;
    for (int i = 1; i <= n; ++i) {
        QString text = i < 10 ? QStringLiteral("0%1").arg(i) : QString::number(i);
        // Bit k of a combination is input k: the powers of two are the single inputs.
        if ((i & (i - 1)) == 0 && single < NbInputs) {
            text += QStringLiteral(" - %1 / T%2").arg(QLatin1Char(kInputs[single])).arg(single + 1);
            ++single;
        }
        items << text;
    }
    return items;
}
