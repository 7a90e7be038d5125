/*
 * Moves model data between the program and outside sources: JSON from a memo or a folder, and
 * LEKIN data. The JSON readers first reduce their text to a single line of bytes, then pass it to
 * the exchange readers; an input import also resets the options before reading and goes through
 * PoImporcieJson after it. DalejLekin instead derives the model's counts from the loaded LEKIN
 * lists and then starts the package. The functions work on the shared O_S, which must exist for
 * all but the test file listing, the output text and the reading of parameters or criteria from
 * the memo.
 */
#include "app/zakladkiwymiany.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "app/interfejs.h"
#include "app/obslugaT.h"
#include "app/stanform4.h"
#include "app/stanyokien.h"
#include "exchange/eksportjsonaps.h"
#include "exchange/importjsonaps.h"
#include "exchange/tdane_wejsciowe.h"
#include "exchange/tdane_z_lekina.h"
#include "generation/tbaza_kryteriow.h"
#include "platform/cp1250codec.h"
#include "platform/programpaths.h"
#include "spreadsheet/strukturyzexcela.h"
#include "views/sg_kryteriaoceny.h"

namespace {

QString FolderDanychTestowych()
{
    // Only composes the path; callers test whether the folder exists.
    return QDir(ProgramFolder()).filePath(QStringLiteral("dane_testowe"));
}

// The text of a memo as the ERP import takes it: lines joined, a blank
// after them, in the code page of the ERP's files.
QByteArray TekstPamieciJson(const QStringList& memo)
{
    return EncodeCp1250(memo.join(QString()) + u' ');
}

// A file's lines joined without separators, in its code page.
QByteArray LiniePlikuJson(const QString& sciezka)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return {};
    QByteArray tekst = plik.readAll();
    tekst.replace("\r", "");
    tekst.replace("\n", "");
    return tekst;
}

void PoImporcieJson(bool zKontrola)
{
    // The name is set before the data check, and the check is skipped when no GUI is attached.
    O_S->SetNazwaBazy(QStringLiteral("JSON import"));
    O_S->RPX_ObslugaGui(false);
    if (O_S->GUI)
        O_S->GUI->KontrolaWszystkichDanych(zKontrola);
}

} // namespace

bool PlikiDanychTestowych(QString& Label6, QString& Label7)
{
    const QDir folder(FolderDanychTestowych());
    if (!folder.exists())
        return false;
    // Gives texts such as "DaneWe.txt = OK" or "DaneWe.txt = No"; only existence is tested, not
    // content.
    const auto stan = [&folder](const char* nazwa) {
        return QString::fromLatin1(nazwa)
               + (QFileInfo::exists(folder.filePath(QString::fromLatin1(nazwa))) ? QStringLiteral(" = OK")
                                                                                 : QStringLiteral(" = No"));
    };
    Label6 = stan("DaneWe.txt");
    Label7 = stan("Parametry.txt");
    return true;
}

void JsonOdczytDaneWe(QStringList& Memo1)
{
    // The text is taken before the memo is emptied, since the memo is its only source.
    const QByteArray tekst = TekstPamieciJson(Memo1);
    ResetOptionsForJsonImport();
    ReadApsInputJson(tekst);
    Memo1.clear();
    PoImporcieJson(true);
}

void JsonOdczytParametrow(QStringList& Memo1)
{
    const QByteArray tekst = TekstPamieciJson(Memo1);
    Memo1.clear();
    ReadApsParametersJson(tekst);
}

void JsonOdczytKryteriow(QStringList& Memo1)
{
    const QByteArray tekst = TekstPamieciJson(Memo1);
    Memo1.clear();
    ReadApsCriteriaJson(tekst);
    TStanForm4* ocena = Okno<TStanForm4>();
    // The criteria are read even when the evaluation window is closed; only their display needs
    // both the window and a criteria base.
    if (ocena && BazaKryteriow())
        PokazParametryKryteriow(*BazaKryteriow(), *ocena, ocena->ComboBox_Eksperci);
}

void JsonZapisDanychWy(QStringList& Memo1)
{
    Memo1.clear();
    Memo1 << WriteApsOutputJson();
}

bool JsonOdczytBezposredni()
{
    const QDir folder(FolderDanychTestowych());
    if (!folder.exists())
        return false;
    const QByteArray daneWe = LiniePlikuJson(folder.filePath(QStringLiteral("DaneWe.txt")));
    // Tested before the options are reset, so a missing or empty input leaves the current model
    // and options untouched.
    if (daneWe.isEmpty())
        return false;
    ResetOptionsForJsonImport();
    const bool wczytane = ReadApsInputJson(daneWe);
    PoImporcieJson(false);
    const QByteArray parametry = LiniePlikuJson(folder.filePath(QStringLiteral("Parametry.txt")));
    // Parameters and criteria are optional and follow the input; neither affects the result, which
    // reports the reading of "DaneWe.txt" alone.
    if (!parametry.isEmpty())
        ReadApsParametersJson(parametry);
    const QByteArray kryteria = LiniePlikuJson(folder.filePath(QStringLiteral("Kryteria.txt")));
    if (!kryteria.isEmpty())
        ReadApsCriteriaJson(kryteria);
    return wczytane;
}

void UstawAlgorytmYV(bool zaznaczone)
{
    O_S->UstawieniaINI_YV.Algorithm_YV = zaznaczone;
}

void UstawUstalonyCyklYV(bool zaznaczone)
{
    O_S->UstawieniaINI_YV.UstalonyCyklRozpOperacji = zaznaczone;
}

void UstawCyklYV(const QString& tekst)
{
    bool ok = false;
    const int32_t cykl = tekst.trimmed().toInt(&ok);
    // " 12 " gives 12, while "abc", an empty text or a number too large for an int gives 0. A
    // negative integer is stored as typed.
    O_S->UstawieniaINI_YV.YVCykl = ok ? cykl : 0;
}

bool DalejLekin()
{
    if (!WczytajDaneZeStrukturyLekina())
        return false;
    const TDane_Wejsciowe* dane = Dane_Wejsciowe();
    const TDane_z_Lekina* lekin = dane ? dane->DaneLekina.get() : nullptr;
    int64_t maszyny = 0;
    int64_t zadania = 0;
    if (lekin) {
        // Machines are summed over all workcenters: two workcenters with 3 and 2 machines count as
        // 5.
        for (const TLekin_Workcenter& wc : lekin->ListaWcr)
            maszyny += static_cast<int64_t>(wc.ListaMaszyn.size());
        zadania = static_cast<int64_t>(lekin->ListaJ.size());
    }
    // The limits keep the count within 16 bits: 0 becomes 1 and 70000 becomes 65535, where a bare
    // cast would wrap 65536 to 0.
    const auto licznik = [](int64_t n) { return static_cast<uint16_t>(std::clamp<int64_t>(n, 1, 65535)); };
    O_S->NumberOfResources = licznik(maszyny);
    O_S->NumberOfProcesses = licznik(zadania);
    O_S->NumberOfOperationsMin = 1;
    O_S->NumberOfOperationsMax = 1;
    // Copies the limited job count, so orders and processes agree.
    O_S->NumberOfOrders = O_S->NumberOfProcesses;
    O_S->INI_Save();
    O_S->WyborPakietu(QStringLiteral("RPX"));
    O_S->SetNazwaBazy(QStringLiteral("bez nazwy"));
    if (O_S->GUI)
        O_S->GUI->KontrolaWszystkichDanych(false);
    // Switched on after INI_Save has run, so that write cannot contain these new values.
    O_S->UstawieniaINI.Algorithm_List = true;
    O_S->UstawieniaINI.Algorithm_Random = true;
    return true;
}
