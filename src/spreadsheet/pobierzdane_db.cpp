#include "spreadsheet/pobierzdane_db.h"

#include <functional>

#include "app/obslugaT.h"
#include "files/zmianymodelu.h"
#include "platform/bazadanych.h"
#include "platform/dialogservice.h"
#include "spreadsheet/dane_db.h"
#include "spreadsheet/modelzbazy.h"

namespace {

// A message box of thousands of lines helps nobody: the first ones stand
// for the rest.
constexpr int kWierszyWKomunikacieDb = 20;

void PokazZleWierszeStruktury(const QStringList& wiersze)
{
    if (wiersze.isEmpty())
        return;
    QStringList tekst{QStringLiteral("DbConf.TabStrukturyProcesow ok")};
    tekst << wiersze.mid(0, kWierszyWKomunikacieDb);
    if (wiersze.size() > kWierszyWKomunikacieDb)
        tekst << QStringLiteral("... (razem %1 wierszy)").arg(wiersze.size());
    ShowMessage(tekst.join(QLatin1Char('\n')));
}

} // namespace

std::unique_ptr<DANE_DB>& GlobalnyDANE_DB()
{
    static std::unique_ptr<DANE_DB> dane;
    return dane;
}

std::unique_ptr<DANE_DB> CzytajRekordyDB(TSesjaBazy& baza, const TDB_CONF& conf)
{
    O_S->CoJestTerazWykonywane = QStringLiteral("Odczyt bazy danych");
    auto db = std::make_unique<DANE_DB>(baza, conf, *O_S);
    try {
        SprawdzMapowanieBazy(baza, conf);
        db->PobierzWszystko();
    } catch (const EBazaDanych& e) {
        O_S->CoJestTerazWykonywane.clear();
        MessageDlg(e.Message(), TMsgDlgType::mtError, mbOK);
        return nullptr;
    }
    PokazZleWierszeStruktury(db->ZleWierszeStruktury);
    return db;
}

namespace {

// The records read; only then przedBudowa runs and the model is built.
bool ZbudujZBazy(TSesjaBazy& baza, const TDB_CONF& conf, const std::function<void()>& przedBudowa)
{
    std::unique_ptr<DANE_DB> db = CzytajRekordyDB(baza, conf);
    if (!db)
        return false;
    GlobalnyDANE_DB() = std::move(db);
    przedBudowa();
    return BudujModelZADO(*GlobalnyDANE_DB());
}

} // namespace

bool WczytajModelZBazy(TSesjaBazy& baza, const TDB_CONF& conf)
{
    return ZbudujZBazy(baza, conf, [] {});
}

bool PobierzDane_DB(TSesjaBazy& baza, const TDB_CONF& conf)
{
    // The model's structures go, not the windows: the external-data window
    // that started the import holds the session and stays, as the
    // workbook imports leave it.
    const auto zamknijModel = [] {
        ZapomnijZapisanyModel();
        O_S->RPX_LikwidacjaStrukturObiektowych();
    };
    if (!ZbudujZBazy(baza, conf, zamknijModel))
        return false;
    O_S->ZmianaLiczbyMaszyn = true;
    O_S->SymbolPakietu = QStringLiteral("RPX");
    O_S->RPX_ObslugaGui(true);
    O_S->SetNazwaBazy(O_S->NazwaPlikuBazy);
    return true;
}
