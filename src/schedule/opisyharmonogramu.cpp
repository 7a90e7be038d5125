/*
 * Builds the captions of schedules and the descriptions of their orders and processes. The
 * captions share one heading, to which the short form adds a fingerprint and the full form the
 * ending event's Id. Descriptions are made in two steps: FaktyOpisu copies the values, showing a
 * message where a link to the order is missing, and OpisZFaktow formats that copy without touching
 * the schedule again. Opis runs both steps at once. Missing links leave parts of the text empty
 * instead of stopping it.
 */
#include "schedule/opisyharmonogramu.h"

#include "model/toperacjatech.h"
#include "model/toperacjazlec.h"
#include "model/tprocestech.h"
#include "model/tprocesszlec.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/dialogservice.h"
#include "platform/dopiszliczbe.h"
#include "platform/formattext.h"
#include "schedule/odciskharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/ttablicazdarzen.h"

namespace {

QString IdZlecenia(const THZlecenie& whz)
{
    return whz.wZleceniaP ? whz.wZleceniaP->Id : QString();
}

QString IdProcesuT(const THProces* whp)
{
    return whp && whp->wProcesuZ && whp->wProcesuZ->wProcesuT ? whp->wProcesuZ->wProcesuT->Id : QString();
}

// The technological process Id of every process of the list, each
// followed by ",".
QString IdyProcesow(const std::vector<THProces*>& procesy)
{
    QString wynik;
    // A process with a broken link still adds its comma, so the entries keep the positions of the
    // list.
    for (const THProces* hp : procesy)
        wynik += IdProcesuT(hp) + QStringLiteral(",");
    return wynik;
}

// The main process, which is one of the order's own: a reference to any
// other (left by processes taken out) is not followed.
const THProces* GlownyHProces(const THZlecenie& whz)
{
    // Only addresses are compared, so the stored pointer itself is never dereferenced; the result
    // comes from the list that holds the process.
    for (const auto& hp : whz.ListaHProcesow)
        if (hp.get() == whz.wHProcesuGlownego)
            return hp.get();
    return nullptr;
}

// "H<short comment><NrHist>.<Nr>;<algorithm>[<orders>]".
QString Naglowek(const THarm_RS& wh)
{
    return QStringLiteral("H") + wh.KomentarzKrotki + QString::number(wh.NrHist) + QStringLiteral(".")
        + QString::number(wh.Nr) + QStringLiteral(";") + OpisListyHProcesow(wh);
}

} // namespace

QString OpisShort(const THarm_RS& wh, uint16_t Dlugosc)
{
    const QString opis = Naglowek(wh) + QStringLiteral(",") + OdciskMD5(wh);
    // The margin of 4 is the length of the "...]" ending, so cutting always shortens the text.
    // With Dlugosc 20, a text of 24 characters stays whole and one of 25 becomes 24.
    if (opis.size() > Dlugosc + 4)
        return opis.left(Dlugosc) + QStringLiteral("...]");
    return opis;
}

QString OpisFull(const THarm_RS& wh)
{
    // The ending event's Id joins the caption with the disturbance events.
    if (!wh.wZdarzeniaKonczacego)
        return Naglowek(wh);
    return Naglowek(wh) + QStringLiteral("; ") + wh.wZdarzeniaKonczacego->IdZakl;
}

QString OpisListyHProcesow(const THarm_RS& wh)
{
    QString wynik = wh.NazwaAlgorytmu + QStringLiteral("[");
    // Starting empty, this makes leading orders without an Id look like repeats, so they add
    // neither text nor comma.
    QString poprzedni;
    const std::size_t n = wh.ListaHZlecen.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QString id = IdZlecenia(*wh.ListaHZlecen[i]);
        // Only the neighbour before is compared, so an order that returns later is listed again:
        // A, A, B, A gives "[A,B,A]".
        if (id != poprzedni) {
            wynik += id;
            if (i + 1 < n)
                wynik += QStringLiteral(",");
        }
        poprzedni = id;
    }
    return wynik + QStringLiteral("]");
}

QString OpisListyHZlecen(const THarm_RS& wh, int32_t iWybrNazwy)
{
    QString wynik = QString::number(wh.NrHist) + QStringLiteral(".") + QString::number(wh.Nr) + QStringLiteral(": ");
    for (const auto& hz : wh.ListaHZlecen) {
        // An order without its production order still adds the semicolon, so entries can be
        // matched to the list by position.
        if (hz->wZleceniaP)
            wynik += iWybrNazwy == 2 ? hz->wZleceniaP->Nazwa : hz->wZleceniaP->Id;
        wynik += QStringLiteral(";");
    }
    return wynik;
}

QString OpisListyWybranych(const THarm_RS&, const THPole*)
{
    return QString();
}

TFaktyOpisuHZlecenia FaktyOpisu(const THZlecenie& whz)
{
    // After the message the order's own data are written, so a trace still
    // shows which batch and which process the broken order is.
    const TZlecenieProd* zp = whz.wZleceniaP;
    // The message does not end the function, so zp has to be tested again before its data are
    // read.
    if (!zp)
        ShowMessage(QStringLiteral("wZleceniaP = nil"));
    const THProces* glowny = GlownyHProces(whz);
    const TProcesTech* pt = glowny && glowny->wProcesuZ ? glowny->wProcesuZ->wProcesuT : nullptr;
    TFaktyOpisuHZlecenia f;
    // Lets the formatter tell a missing order from one whose due date is 0: DopiszOpis writes the
    // date only when this is set.
    f.maZlecenie = zp != nullptr;
    if (zp) {
        f.zlecenie = zp->Id;
        f.nazwa = zp->Nazwa;
        f.DueDate = zp->DueDate();
    }
    if (pt) {
        f.nazwaProcesu = pt->Nazwa;
        f.procesGlowny = pt->Id;
    }
    f.NrPartiiTr = whz.NrPartiiTr;
    f.BgnDate = whz.TerminRozpoczeciaReczywisty();
    f.stan = whz.StanRealizacji();
    return f;
}

QString OpisZFaktow(const TFaktyOpisuHZlecenia& f)
{
    QString w;
    // The 128 is room for the fixed labels and numbers. It only saves reallocations; a longer text
    // still comes out whole.
    w.reserve(128 + f.zlecenie.size() + f.nazwa.size() + f.nazwaProcesu.size() + f.procesGlowny.size());
    DopiszOpis(w, f);
    return w;
}

// What tekst already holds is kept, so a caller reusing one string must clear it first.
void DopiszOpis(QString& tekst, const TFaktyOpisuHZlecenia& f)
{
    // Appended piece by piece, numbers included: the placement of every
    // order of every schedule a search makes shows this text as its
    // progress, rewritten in the progress text's own room.
    tekst.append(u"Id=").append(f.zlecenie).append(u", N=").append(f.nazwa).append(u", NrPartii=");
    DopiszLiczbe(tekst, f.NrPartiiTr);
    tekst.append(u", BgnDate=");
    DopiszLiczbe(tekst, f.BgnDate);
    tekst.append(u", DueDate=");
    if (f.maZlecenie)
        DopiszLiczbe(tekst, f.DueDate);
    tekst.append(u", ProcesGłówny= ").append(f.nazwaProcesu).append(u" (").append(f.procesGlowny).append(u"), ");
    // The state words are passed in because their Polish endings follow the noun: an order is
    // "Zakończone", a process "Zakończony".
    DopiszStanRealizacji(tekst, f.stan, u"Stan:", u"Oczekuje", u"Realizowane", u"Zakończone");
}

QString Opis(const THZlecenie& whz)
{
    return OpisZFaktow(FaktyOpisu(whz));
}

TFaktyOpisuHProcesu FaktyOpisu(const THProces& whp)
{
    // As for an order: the messages, then what the process itself knows.
    const TZlecenieProd* zp = whp.wHZlecenia ? whp.wHZlecenia->wZleceniaP : nullptr;
    // The two messages tell apart a process detached from its scheduled order and a scheduled
    // order without its production order; both leave zp null.
    if (!whp.wHZlecenia)
        ShowMessage(QStringLiteral("wHZlecenia = nil"));
    else if (!zp)
        ShowMessage(QStringLiteral("wHZlecenia.wZleceniaP = nil"));
    TFaktyOpisuHProcesu f;
    // Read through the process's own link, so it is filled in even when the order is missing.
    f.proces = IdProcesuT(&whp);
    if (zp)
        f.zlecenie = zp->Id;
    // The list is tested first because front() on an empty vector is undefined. A first field
    // without an operation also leaves maMiaryLuzu false, and the formatter then omits the whole
    // slack block.
    if (const TOperacjaZlec* oz = whp.ListaHPol.empty() ? nullptr : whp.ListaHPol.front()->wOperacjiZ) {
        f.maMiaryLuzu = true;
        f.Luz = oz->Luz;
        f.ES = oz->ES;
        f.EF = oz->EF;
        f.LS = oz->LS;
        f.LF = oz->LF;
    }
    f.NajwczesniejszaDataRozpoczecia = whp.NajwczesniejszaDataRozpoczecia;
    f.NajpozniejszaDataZakonczenia = whp.NajpozniejszaDataZakonczenia;
    f.CzasRozpoczecia = whp.CzasRozpoczecia(false);
    f.CzasZakonczenia = whp.CzasZakonczenia();
    f.Ustawiony = whp.Ustawiony();
    f.stan = whp.StanRealizacji();
    f.poprzedniki = IdyProcesow(whp.ListaPoprzednikowHProcesu);
    f.nastepniki = IdyProcesow(whp.ListaNastepnikowHProcesu);
    return f;
}

QString OpisZFaktow(const TFaktyOpisuHProcesu& f)
{
    // Both limits appear twice in the text, once under their own label and once in brackets after
    // the actual time, so each is converted once here.
    const QString poczatek = QString::number(f.NajwczesniejszaDataRozpoczecia);
    const QString koniec = QString::number(f.NajpozniejszaDataZakonczenia);
    QString w;
    w.reserve(256 + f.proces.size() + f.zlecenie.size() + f.poprzedniki.size() + f.nastepniki.size());
    w.append(u"PT: ").append(f.proces).append(u", ").append(f.zlecenie).append(u", ");
    // The slack measures of the operation of the process's first field;
    // empty without fields.
    if (f.maMiaryLuzu)
        w.append(Format(QStringLiteral("Luz:%d, ES:%d, EF:%d, LS:%d, LF:%d"), {f.Luz, f.ES, f.EF, f.LS, f.LF}));
    w.append(u", Najwcz.Data Rozp.: ").append(poczatek).append(u", Najpozn.Data Zak.: ").append(koniec);
    w.append(u",CzasRozp. = ").append(QString::number(f.CzasRozpoczecia)).append(u" (").append(poczatek);
    w.append(u") ,CzasZak. = ").append(QString::number(f.CzasZakonczenia)).append(u" ( ").append(koniec);
    w.append(u"), ustawiony = ").append(f.Ustawiony ? u"tak" : u"nie").append(u", ");
    DopiszStanRealizacji(w, f.stan, u"Stan:", u"Oczekuje", u"Realizowany", u"Zakończony");
    w.append(u", Poprzedniki: ").append(f.poprzedniki).append(u", Następniki: ").append(f.nastepniki);
    return w;
}

QString Opis(const THProces& whp)
{
    return OpisZFaktow(FaktyOpisu(whp));
}

QString ListaHProcesowToString(const THZlecenie& whz)
{
    QString wynik;
    // Repeats the loop of IdyProcesow because that one takes a vector of raw pointers, while the
    // order's list holds smart pointers.
    for (const auto& hp : whz.ListaHProcesow)
        wynik += IdProcesuT(hp.get()) + QStringLiteral(",");
    return wynik;
}

QString OpisListyHPol(const THProces& whp)
{
    QString wynik = QStringLiteral("Opracje HProcesu: ");
    for (const auto& pole : whp.ListaHPol) {
        // The operation is reached through the variant, so a field without one adds only the
        // semicolon and the n-th entry still belongs to the n-th field.
        if (pole->wWariantu && pole->wWariantu->wOpTech)
            wynik += pole->wWariantu->wOpTech->Id;
        wynik += QStringLiteral(";");
    }
    return wynik;
}

QString Opis(const THStanowisko&)
{
    return QString();
}
