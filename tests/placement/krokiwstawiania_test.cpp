#include "placement/krokiwstawiania.h"

#include <gtest/gtest.h>

#include "app/obslugaT.h"
#include "model/toperacjatech.h"
#include "model/tzlecenieprod.h"
#include "support/modelbuilder.h"

namespace zorv::test {
namespace {

using PostepWstawiania = ModelTest;

// The progress line names the operation and its order whatever it held
// before: nothing, a longer text, a text of its own length, or the line of
// another pass; a copy of the text before, held elsewhere, stays as it was.
TEST_F(PostepWstawiania, TheLineNamesTheOperationAndOrderWhateverItHeldBefore)
{
    TOperacjaTech op;
    op.Id = QStringLiteral("Op12");
    TZlecenieProd zlecenie;
    zlecenie.Id = QStringLiteral("Zł3");
    const QString linia = QStringLiteral("Operacja Id:Op12, Zł3");
    struct Przypadek {
        QString przedtem;
        const TZlecenieProd* zlecenie;
        QString oczekiwana;
    };
    for (const Przypadek& p :
         {Przypadek{QString(), &zlecenie, linia},
          Przypadek{QStringLiteral("Operacja Id:a much longer operation name, order 17"), &zlecenie, linia},
          Przypadek{QString(linia.size(), u'x'), &zlecenie, linia},
          Przypadek{QStringLiteral("Operacja Id:Op99, Zł8"), &zlecenie, linia},
          Przypadek{QString(linia.size(), u'x'), nullptr, QStringLiteral("Operacja Id:Op12, ")}}) {
        SCOPED_TRACE(p.przedtem.toStdString());
        O_S->CoJestTerazWykonywane_szczegoly = p.przedtem;
        const QString kopia = O_S->CoJestTerazWykonywane_szczegoly;
        PokazPostepWstawiania(op, p.zlecenie);
        EXPECT_EQ(O_S->CoJestTerazWykonywane_szczegoly, p.oczekiwana);
        EXPECT_EQ(kopia, p.przedtem);
    }
}

} // namespace
} // namespace zorv::test
