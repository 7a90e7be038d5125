/*
 * Runs an export from the choice of the file to the closing message, with the caller's builder
 * filling a workbook held in memory in between. A failure of the build or of the write comes back
 * as a reason text, so success, refusal and failure all leave through the same message and gauge
 * reset. The remaining functions serve the builders: progress display, sheets named after
 * identifiers, and the common styles.
 */
#include "spreadsheet/eksportskoroszytu.h"

#include <QFileInfo>
#include <exception>

#include "app/obslugaT.h"
#include "exchange/postepimportu.h"
#include "platform/dialogservice.h"
#include "platform/arkuszpamieci.h"
#include "platform/skoroszyt.h"
#include "platform/zapisxlsx.h"
#include "schedule/thistoriars.h"

namespace {

constexpr int kMaksNazwyArkusza = 31;

// The file the user chose; empty when the dialog was cancelled.
QString WybierzPlikEksportu()
{
    TFileDialogRequest zadanie;
    zadanie.Filter = QStringLiteral("Pliki xlsx (*.xlsx)|*.xlsx");
    const TFileDialogResult wynik = Dialogs().SaveFile(zadanie);
    return wynik.Accepted ? wynik.FileName() : QString();
}

bool WolnoZapisac(const QString& plik)
{
    if (!QFileInfo::exists(plik))
        return true;
    return MessageDlg(QStringLiteral("Plik o wybranej nazwie już istnieje.\r Czy zastąpić istniejący plik?"),
                      TMsgDlgType::mtConfirmation, mbYesNo)
        == TModalResult::mrYes;
}

// The reason, or an empty text when the file was written.
QString ZbudujIZapisz(const TBudowaSkoroszytu& budowa, const QString& plik, QStringList& uwagi)
{
    // The workbook is local and reaches the disk only after the builder returns, so a builder that
    // throws leaves the target file untouched.
    TSkoroszyt skoroszyt;
    try {
        budowa(skoroszyt, uwagi);
    } catch (const EEksportSkoroszytu& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    QString blad;
    // The caller takes an empty text for success, so a failed write that gives no reason needs a
    // substitute text.
    if (!ZapiszXlsx(skoroszyt, plik, &blad))
        return blad.isEmpty() ? QStringLiteral("zapis nie powiódł się") : blad;
    return {};
}

QString NazwaBezZnakowZabronionych(const QString& id)
{
    QString nazwa = id;
    for (QChar& z : nazwa)
        if (QStringLiteral("[]:*?/\\").contains(z))
            z = u'_';
    // The cut comes before the apostrophe tests because it can put an apostrophe at the end: when
    // character 31 of a 40-character id is one, it becomes the last and must still be replaced.
    nazwa.truncate(kMaksNazwyArkusza);
    if (nazwa.startsWith(u'\''))
        nazwa[0] = u'_';
    if (nazwa.endsWith(u'\''))
        nazwa[nazwa.size() - 1] = u'_';
    return nazwa.isEmpty() ? QStringLiteral("_") : nazwa;
}

} // namespace

// The text is stored as UTF-8 and Message() decodes it as UTF-8, so Polish letters survive the
// trip through what().
EEksportSkoroszytu::EEksportSkoroszytu(const QString& message) : std::runtime_error(message.toStdString()) {}

QString EEksportSkoroszytu::Message() const
{
    return QString::fromStdString(what());
}

std::function<void()>& HakOknaDanychZewnetrznych()
{
    static std::function<void()> hak;
    return hak;
}

void PokazWskaznikEksportu(int wartosc)
{
    if (PostepImportu().Procent)
        PostepImportu().Procent(wartosc);
}

void PokazStatusEksportu(const QString& tekst)
{
    PokazStatusImportu(tekst);
}

bool EksportujSkoroszyt(const TUstawieniaEksportu& ustawienia, const TBudowaSkoroszytu& budowa)
{
    if (ustawienia.ZerujWskaznikPrzedDialogiem)
        PokazWskaznikEksportu(0);
    const QString plik = WybierzPlikEksportu();
    QStringList uwagi;
    QString blad;
    bool zapisany = false;
    if (!plik.isEmpty() && WolnoZapisac(plik)) {
        if (O_S) {
            O_S->Log_Rejestracja = false;
            O_S->LogSetDTNow();
        }
        // The first call only fetches the hook and tests that it is filled, since calling an empty
        // std::function throws; the doubled parentheses below run it.
        if (ustawienia.OtworzOknoDanych && HakOknaDanychZewnetrznych())
            HakOknaDanychZewnetrznych()();
        blad = ZbudujIZapisz(budowa, plik, uwagi);
        zapisany = blad.isEmpty();
    }
    if (zapisany || blad.isEmpty())
        ShowMessage((QStringList{ustawienia.KomunikatKoncowy + plik} + uwagi).join(u'\n'));
    else
        ShowMessage(QStringLiteral("Nie zapisano pliku: ") + plik + u'\n' + blad);
    if (ustawienia.ZerujWskaznik)
        PokazWskaznikEksportu(0);
    return zapisany;
}

void EksportujWyswietlany(const std::function<void(const THarm_RS&)>& eksport, const QString& brak)
{
    const THistoriaRS* historia = HistoriaRS();
    if (const THarm_RS* wh = historia ? historia->WyswietlanyHarmonogram : nullptr)
        eksport(*wh);
    else
        ShowMessage(brak);
}

TArkuszPamieci& DodajArkuszOId(TSkoroszyt& skoroszyt, const QString& id, QStringList& uwagi)
{
    const QString baza = NazwaBezZnakowZabronionych(id);
    QString nazwa = baza;
    // The base is shortened to make room for the number: with a taken name of 31 characters, "
    // (2)" takes 4 and leaves 27, while " (10)" takes 5 and leaves 26.
    for (int n = 2; skoroszyt.Arkusz(nazwa); ++n) {
        const QString przyrostek = QStringLiteral(" (%1)").arg(n);
        nazwa = baza.left(kMaksNazwyArkusza - przyrostek.size()) + przyrostek;
    }
    // Compared with the id and not with baza, so a replaced character is reported as well as an
    // added number.
    if (nazwa != id)
        uwagi << QStringLiteral("zakładka \"%1\" zapisana jako \"%2\"").arg(id, nazwa);
    return skoroszyt.DodajArkusz(nazwa);
}

void StylujNaglowek(TArkuszPamieci& arkusz, const TZakresKomorek& zakres)
{
    TStylKomorki styl;
    styl.Wypelnienie = kWypelnienieNaglowka;
    styl.KolorKrawedzi = clBlack;
    styl.GruboscKrawedzi = TGruboscKrawedzi::Gruba;
    arkusz.UstawStyl(zakres, styl);
}

void WypelnijKluczem(TArkuszPamieci& arkusz, const TZakresKomorek& zakres)
{
    TStylKomorki styl;
    styl.Wypelnienie = kWypelnienieKlucza;
    arkusz.UstawStyl(zakres, styl);
}

void DopasujIWysrodkuj(TArkuszPamieci& arkusz, int kolumna1, int kolumna2)
{
    arkusz.DopasujKolumny(kolumna1, kolumna2);
    arkusz.WysrodkujKolumny(kolumna1, kolumna2);
}
