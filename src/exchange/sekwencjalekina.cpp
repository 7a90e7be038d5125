/*
 * Builds the text of a LEKIN sequence file from a schedule and reads such files into the list of
 * schedules in TDane_Wejsciowe. A save makes the whole text in memory first, so a broken link in
 * the model ends it before WriteFileSafely is called. A read collects its schedules in a local
 * list and joins them to the shared one after the last line. The two are not mirror images: order
 * lines are written but skipped on reading.
 */
#include "exchange/sekwencjalekina.h"

#include <QFileInfo>
#include <QStringList>
#include <stdexcept>

#include "exchange/liniepliku.h"
#include "exchange/splitkeyvalueline.h"
#include "exchange/tdane_wejsciowe.h"
#include "model/tstanowisko.h"
#include "model/tzlecenieprod.h"
#include "platform/cp1250codec.h"
#include "platform/random.h"
#include "platform/safewrite.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"

namespace {

constexpr int kFiltrSeq = 6;

// Three numbers joined by semicolons, such as 17;203;88. They are drawn anew per call, so two
// saves of one schedule can differ in this line.
QString Kolor()
{
    QStringList rgb;
    for (int i = 0; i < 3; ++i)
        rgb << QString::number(Random(250) + 1);
    return rgb.join(u';');
}

// Throws instead of writing a Machine line without a code; ZapisSEQ_FormatLekina turns the
// exception into its error text.
QString KodStanowiska(const THStanowisko& whs)
{
    if (!whs.wStanowiska)
        throw std::runtime_error("a scheduled workstation without its workstation");
    return whs.wStanowiska->Kod;
}

int32_t NrZlecenia(const THPole& whpo)
{
    // The links are tested from the field outwards, since a later one can be read only through the
    // earlier.
    const THProces* whp = whpo.wHProcesu;
    if (!whp || !whp->wHZlecenia || !whp->wHZlecenia->wZleceniaP)
        throw std::runtime_error("a field without its production order");
    return whp->wHZlecenia->wZleceniaP->NrInstancji;
}

void DopiszLinie(QByteArray& tekst, const QString& linia)
{
    tekst += EncodeCp1250(linia);
    tekst += "\r\n";
}

// The lines of a workstation's fields are written as bytes straight away:
// they are most of the file.
void DopiszPola(QByteArray& tekst, const THStanowisko& whs)
{
    // Kept as bytes because plain ASCII is the same in Windows-1250; instance 17 gives a line
    // ending in P17.
    static const QByteArray oper = QByteArrayLiteral("     Oper:           P");
    for (const THPole* whpo : whs.ListaHPol) {
        // Tested before NrZlecenia, which throws for a field without an order.
        if (whpo->JestPrzerwa())
            continue;
        tekst += oper;
        tekst += QByteArray::number(NrZlecenia(*whpo));
        tekst += "\r\n";
    }
}

// Room for the whole file, so that it is not copied as it grows.
qsizetype Rozmiar(const THarm_RS& wh)
{
    // Three header lines, then one per workstation and per field, breaks included. Two
    // workstations with five fields each give 3 + 2 * 6 = 15 lines, so 600 bytes.
    qsizetype linii = 3;
    for (const auto& whs : wh.ListaHStanowisk)
        linii += 1 + static_cast<qsizetype>(whs->ListaHPol.size());
    return 40 * linii;
}

} // namespace

QByteArray TekstSEQ_FormatLekina(const THarm_RS& wh)
{
    QByteArray tekst;
    tekst.reserve(Rozmiar(wh));
    DopiszLinie(tekst, QStringLiteral("Schedule:             ") + OpisShort(wh, 30));
    DopiszLinie(tekst, QStringLiteral("  RGB:                 ") + Kolor());
    DopiszLinie(tekst, QStringLiteral("Time:               1"));
    for (const auto& whs : wh.ListaHStanowisk) {
        DopiszLinie(tekst, QStringLiteral("   Machine:          ") + KodStanowiska(*whs));
        DopiszPola(tekst, *whs);
    }
    return tekst;
}

bool ZapisSEQ_FormatLekina(const THarm_RS& wh, const QString& plik, QString* blad)
{
    QByteArray tekst;
    try {
        tekst = TekstSEQ_FormatLekina(wh);
    } catch (const std::exception& e) {
        if (blad)
            *blad = QString::fromUtf8(e.what());
        return false;
    }
    return WriteFileSafely(plik, tekst, blad);
}

void ZapiszDaneSEQ_FormatLekina(const THarm_RS& wh, TFileDialogRequest& dialog)
{
    dialog.FilterIndex = kFiltrSeq;
    const TFileDialogResult wybor = Dialogs().SaveFile(dialog);
    if (!wybor.Accepted || wybor.FileName().isEmpty())
        return;
    // Set before the write, so the request keeps the chosen name even when saving fails; a
    // cancelled dialog leaves it as it was.
    dialog.FileName = wybor.FileName();
    if (!ZapisSEQ_FormatLekina(wh, wybor.FileName()))
        MessageDlg(QStringLiteral("saving *.seq failed"), TMsgDlgType::mtError, mbOK);
}

bool CzytajSEQ_FormatLekina(TDane_Wejsciowe& dane, const QString& plik)
{
    std::vector<HarmL> nowe;
    try {
        TLiniePliku linie(plik);
        while (!linie.Koniec()) {
            DwaStringi l = SplitKeyValueLine(linie.Nastepna());
            if (l.Parametr == QLatin1String("Schedule"))
                nowe.push_back(HarmL{{}, std::move(l.Wartosc)});
            else if (l.Parametr == QLatin1String("Machine") && !nowe.empty())
                nowe.back().ListaRegul.push_back(TMaszynaHarmL{std::move(l.Wartosc), {}});
        }
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("error in reading *.seq file"), TMsgDlgType::mtError, mbOK);
        return false;
    }
    TDane_z_Lekina& d = dane.Lekina();
    d.ListaS.insert(d.ListaS.end(), std::make_move_iterator(nowe.begin()), std::make_move_iterator(nowe.end()));
    dane.SequenceSource = QStringLiteral("Lekina");
    QStringList nazwy;
    // Built from the whole list, earlier files included, so a position in the combo is the same
    // position in ListaS.
    for (const HarmL& h : d.ListaS)
        nazwy << h.Nazwa;
    dane.Kontrolki.ComboBox1 = nazwy;
    dane.Kontrolki.ComboBox1ItemIndex = -1;
    return true;
}

void PobierzDaneSEQ_FormatLekina(TDane_Wejsciowe& dane, TFileDialogRequest& dialog)
{
    dialog.FilterIndex = kFiltrSeq;
    const TFileDialogResult wybor = Dialogs().OpenFile(dialog);
    if (wybor.Accepted && QFileInfo(wybor.FileName()).isFile()) {
        dialog.FileName = wybor.FileName();
        CzytajSEQ_FormatLekina(dane, wybor.FileName());
    }
    // Reached after a cancelled dialog too; Lekina() then makes the data if there are none.
    const TDane_z_Lekina& d = dane.Lekina();
    d.NumerowaniePartii();
    d.SeqDoSG(dane.Kontrolki.CheckBox11);
}
