// The program's own XML of a whole model: one element a line, in
// Windows-1250 with CR LF.
#include <stdexcept>

#include "app/obslugaT.h"
#include "exchange/dane_xml.h"
#include "exchange/wartoscixmlzorv.h"
#include "generation/tbaza_kryteriow.h"
#include "generation/tekspert.h"
#include "generation/tkryterium_oceny.h"
#include "model/tbazakalendarzy.h"
#include "model/tgrupakompetencji.h"
#include "model/tkompetencja.h"
#include "model/toperacjatech.h"
#include "model/tpracownik.h"
#include "model/tprocesszlec.h"
#include "model/tprocestech.h"
#include "model/tprogramprodukcji.h"
#include "model/tstanowisko.h"
#include "model/tsystemprodukcyjny.h"
#include "model/twariantoperacji.h"
#include "model/tzlecenieprod.h"
#include "platform/cp1250codec.h"
#include "platform/safewrite.h"

namespace {

// Lines of start and end tags; an element closed right after it was opened
// is written on one line as "<X ...> </X>".
class TLinieXmlZorv {
public:
    // The tag is only held in otwarty_ until the next call shows whether it has content. A tag
    // already held is written first, as it now has a child. atrybuty goes in as it stands, so it
    // must come from the AtrybutXml functions, which escape the value and put a blank before each
    // attribute.
    void Otworz(const QString& nazwa, const QString& atrybuty = {})
    {
        Oproznij();
        otwarty_ = u'<' + nazwa + atrybuty + u'>';
    }
    // The caller must nest the calls properly; the name is not checked against the open tag.
    // Otworz(A), Otworz(B), Zamknij(B), Zamknij(A) gives three lines: A opened, B opened and
    // closed, A closed.
    void Zamknij(const QString& nazwa)
    {
        if (otwarty_.isEmpty())
            Wiersz(QStringLiteral("</") + nazwa + u'>');
        else
            Wiersz(std::exchange(otwarty_, {}) + QStringLiteral(" </") + nazwa + u'>');
    }
    void Element(const QString& nazwa, const QString& atrybuty)
    {
        Otworz(nazwa, atrybuty);
        Zamknij(nazwa);
    }
    void Wiersz(const QString& linia)
    {
        Oproznij();
        tekst_ += linia;
        tekst_ += QStringLiteral("\r\n");
    }
    // Not const, as a tag still held has to be written first. The reference is to a member and
    // lives no longer than the object.
    const QString& Tekst()
    {
        Oproznij();
        return tekst_;
    }

private:
    void Oproznij()
    {
        // Wiersz calls back into this method. exchange() empties otwarty_ before that, so the
        // inner call finds nothing and the recursion ends after one step; passing otwarty_ itself
        // would never end.
        if (!otwarty_.isEmpty())
            Wiersz(std::exchange(otwarty_, {}));
    }

    QString tekst_;
    QString otwarty_;
};

// A reference the file needs that the model does not hold.
[[noreturn]] void BrakOdniesienia(const QString& czego, const QString& u)
{
    // Gives for instance "S1: brak kalendarza". The exception ends the whole save, and its text
    // reaches the user through ZapiszDaneWe_XML_ZORV.
    throw std::runtime_error(QStringLiteral("%1: brak %2").arg(u, czego).toStdString());
}

// fromUtf8() matters for names outside ASCII, such as the attribute Wywłaszczalna, and needs the
// literals to be held as UTF-8.
QString Lit(const char* s)
{
    return QString::fromUtf8(s);
}

void DaneOgolne(TLinieXmlZorv& x)
{
    x.Element(Lit("DaneOgolne"), AtrybutXml(Lit("Wersja"), Lit("21"))
                                     + AtrybutXml(Lit("JednostkaCzasuPodstawowa"), O_S->JednostkaCzasu().Podstawowa)
                                     + AtrybutXml(Lit("JednostkaCzasuKrotnosc"), O_S->JednostkaCzasu().Krotnosc)
                                     + AtrybutXmlData(Lit("CzasZero"), O_S->CzasZero()));
}

// Shared by calendar periods and workstation breaks; each caller appends its own attributes. Start
// and end are each written twice, as the Int and as the DT value of the same period.
QString AtrybutyPoczatkuIKonca(const TOkres& o)
{
    return AtrybutXml(Lit("Id"), o.Id) + AtrybutXml(Lit("Nazwa"), o.Nazwa)
           + AtrybutXmlBool(Lit("Pozytywny"), o.Pozytywny) + AtrybutXmlBool(Lit("Cykliczny"), o.Cykliczny)
           + AtrybutXml(Lit("PoczatekInt"), o.PoczatekInt()) + AtrybutXmlData(Lit("PoczatekDT"), o.PoczatekDT())
           + AtrybutXml(Lit("KoniecInt"), o.KoniecInt()) + AtrybutXmlData(Lit("KoniecDT"), o.KoniecDT());
}

void Okresy(TLinieXmlZorv& x, const QString& lista, const QString& element, const TListaOkresow& okresy)
{
    // An empty list still gives its element, on one line, unlike the Przerwy of a workstation,
    // which is left out when there are none.
    x.Otworz(lista);
    // Wydajnosc is a Currency and goes through double, so 0.85 is written with the regional
    // separator; WydajnoscAtrybutu takes either separator back.
    for (const auto& o : okresy)
        x.Element(element, AtrybutyPoczatkuIKonca(*o) + AtrybutXml(Lit("DzienTygodniaPocz"), o->DzienTygodniaPocz)
                               + AtrybutXml(Lit("DzienTygodniaKon"), o->DzienTygodniaKon)
                               + AtrybutXmlReal(Lit("Wydajnosc"), o->Wydajnosc.ToDouble()));
    x.Zamknij(lista);
}

void Kalendarze(TLinieXmlZorv& x)
{
    const TBazaKalendarzy& bk = *BazaKalendarzy();
    x.Otworz(Lit("BazaKalendarzy"), AtrybutXml(Lit("LiczbaTygodni"), bk.LiczbaTygodni));
    for (const auto& k : bk.ListaKalendarzy) {
        // DniWOkresie is the constant 7, not a value of the calendar.
        x.Otworz(Lit("Kalendarz"), AtrybutXml(Lit("Id"), k->Id) + AtrybutXml(Lit("Nazwa"), k->Nazwa)
                                       + AtrybutXml(Lit("Kod"), k->Kod) + AtrybutXml(Lit("DniWOkresie"), 7));
        Okresy(x, Lit("OkresyCykliczne"), Lit("OkresCykliczny"), k->ListaOkresowCyklicznych);
        Okresy(x, Lit("OkresyNiecykliczne"), Lit("OkresNiecykliczny"), k->ListaOkresowNiecykl);
        x.Zamknij(Lit("Kalendarz"));
    }
    x.Zamknij(Lit("BazaKalendarzy"));
}

QString IdKalendarza(const TKalendarz* k, const QString& czyj)
{
    // The calendar is obligatory: one workstation or worker without it stops the save of the whole
    // model. czyj is the owner's Id for the message. BrakOdniesienia does not return, so k is not
    // null below.
    if (!k)
        BrakOdniesienia(Lit("kalendarza"), czyj);
    return k->Id;
}

void Stanowiska(TLinieXmlZorv& x)
{
    x.Otworz(Lit("Stanowiska"));
    for (const auto& s : SystemProdukcyjny()->ListaStanowisk) {
        x.Otworz(Lit("Stanowisko"), AtrybutXml(Lit("Id"), s->Id) + AtrybutXml(Lit("Nazwa"), s->Nazwa)
                                        + AtrybutXml(Lit("Kod"), s->Kod) + AtrybutXml(Lit("Workcenter"), s->Workcenter)
                                        + AtrybutXml(Lit("IdKalendarza"), IdKalendarza(s->wKalendarza, s->Id))
                                        + AtrybutXml(Lit("Pojemnosc"), s->Pojemnosc));
        if (!s->ListaOkresowN.empty()) {
            x.Otworz(Lit("Przerwy"));
            for (const auto& o : s->ListaOkresowN)
                x.Element(Lit("Przerwa"), AtrybutyPoczatkuIKonca(*o) + AtrybutXmlKolor(Lit("KolorNaGancie"), o->KolorNaGancie));
            x.Zamknij(Lit("Przerwy"));
        }
        x.Zamknij(Lit("Stanowisko"));
    }
    x.Zamknij(Lit("Stanowiska"));
}

// A competence whose group name matched no group when it was read has no
// group: it is written with an empty name and reads back the same, rather
// than leaving the whole model unsaveable.
QString NazwaGrupy(const TKompetencja& k)
{
    return k.wGrupyKompetencji ? k.wGrupyKompetencji->Nazwa : QString();
}

void ZasobyDodatkowe(TLinieXmlZorv& x)
{
    const TSystemProdukcyjny& sp = *SystemProdukcyjny();
    x.Otworz(Lit("GrupyKompetencji"));
    for (const auto& g : sp.ListaGrupKompetencji)
        x.Element(Lit("GrupaKompetencji"),
                  AtrybutXml(Lit("Id"), g->Id) + AtrybutXml(Lit("Nazwa"), g->Nazwa) + AtrybutXml(Lit("Kod"), g->Kod));
    x.Zamknij(Lit("GrupyKompetencji"));
    x.Otworz(Lit("Pracownicy"));
    for (const auto& p : sp.ListaPracownikow) {
        x.Otworz(Lit("Pracownik"), AtrybutXml(Lit("Id"), p->Id) + AtrybutXml(Lit("Nazwa"), p->Nazwa)
                                       + AtrybutXml(Lit("Kod"), p->Kod)
                                       + AtrybutXml(Lit("IdKalendarza"), IdKalendarza(p->wKalendarza, p->Id)));
        // A competence refers to its group by name, not by Id, so two groups with the same name
        // cannot be told apart from here.
        for (const auto& k : p->ListaKompetencji)
            x.Element(Lit("Kompetencja"), AtrybutXml(Lit("Id"), k->Id) + AtrybutXml(Lit("Nazwa"), k->Nazwa)
                                              + AtrybutXml(Lit("NazwaGrupyKompetencji"), NazwaGrupy(*k))
                                              + AtrybutXml(Lit("LiczbaLubPriorytet"), k->LiczbaLubPriorytet));
        x.Zamknij(Lit("Pracownik"));
    }
    x.Zamknij(Lit("Pracownicy"));
}

void Operacja(TLinieXmlZorv& x, const TOperacjaTech& o)
{
    x.Otworz(Lit("Operacja"), AtrybutXml(Lit("Id"), o.Id) + AtrybutXml(Lit("Nazwa"), o.Nazwa)
                                  + AtrybutXml(Lit("Kod"), o.Kod) + AtrybutXml(Lit("NrOperacji"), o.NrOperacji)
                                  + AtrybutXmlBool(Lit("Wywłaszczalna"), o.Preemption));
    for (const auto& w : o.ListaWariantow) {
        // In the file a variant has no Id of its own: the attribute holds the workstation's Id.
        // Without a workstation nothing would identify the variant, so the save stops and names
        // the operation.
        if (!w->wStanowiska)
            BrakOdniesienia(Lit("stanowiska wariantu"), o.Id);
        x.Element(Lit("Wariant"), AtrybutXml(Lit("Id"), w->wStanowiska->Id) + AtrybutXml(Lit("t"), w->t)
                                      + AtrybutXml(Lit("tpz"), w->tpz) + AtrybutXml(Lit("koszt"), w->Koszt)
                                      + AtrybutXml(Lit("NastepnaPoProcentach"), w->NastepnaPoProcentach));
    }
    // The first four attributes are those of a worker's competence in ZasobyDodatkowe; tWlasny and
    // korektaRozpoczecia are written for operations only.
    for (const auto& k : o.ListaKompetencji)
        x.Element(Lit("Kompetencja"), AtrybutXml(Lit("Id"), k->Id) + AtrybutXml(Lit("Nazwa"), k->Nazwa)
                                          + AtrybutXml(Lit("NazwaGrupyKompetencji"), NazwaGrupy(*k))
                                          + AtrybutXml(Lit("LiczbaLubPriorytet"), k->LiczbaLubPriorytet)
                                          + AtrybutXml(Lit("tWlasny"), k->tWlasny)
                                          + AtrybutXml(Lit("korektaRozpoczecia"), k->korektaRozpoczecia));
    x.Zamknij(Lit("Operacja"));
}

void Technologia(TLinieXmlZorv& x)
{
    const TProgramProdukcji& pp = *ProgramProdukcji();
    x.Otworz(Lit("Technologia"));
    for (const auto& p : pp.ListaProcesowT) {
        x.Otworz(Lit("Proces"), AtrybutXml(Lit("Id"), p->Id) + AtrybutXml(Lit("Nazwa"), p->Nazwa)
                                    + AtrybutXml(Lit("Symbol"), p->Symbol)
                                    + AtrybutXmlKolor(Lit("KolorNaGancie"), p->KolorNaGancie));
        for (const auto& o : p->ListaOperacjiTechnol)
            Operacja(x, *o);
        x.Zamknij(Lit("Proces"));
    }
    // Relations take a second pass because a predecessor may stand later in the list; this way the
    // Proces elements are all above the first Relacja. The model keeps a relation with the
    // successor, so a process with predecessors A and B gives two lines, both with its own Id as
    // Nastepnik_Id.
    for (const auto& p : pp.ListaProcesowT)
        for (const TProcesTech* poprzednik : p->ListaPoprzednikowProcesu)
            x.Element(Lit("Relacja"),
                      AtrybutXml(Lit("Poprzednik_Id"), poprzednik->Id) + AtrybutXml(Lit("Nastepnik_Id"), p->Id));
    x.Zamknij(Lit("Technologia"));
}

// Empty for an order without process instances, which reads back as one.
QString IdProcesuGlownego(const TZlecenieProd& z)
{
    return z.wProcesuZ && z.wProcesuZ->wProcesuT ? z.wProcesuZ->wProcesuT->Id : QString();
}

void Zlecenia(TLinieXmlZorv& x)
{
    x.Otworz(Lit("Zlecenia"));
    // BatchSize takes LiczbaSztuk_wZleceniu and LotSize takes LiczbaSztuk_wPartii; swapping them
    // would still compile. The release and due dates are written in two forms, the second through
    // AtrybutXmlData. ProcesGl refers to a Proces of the Technologia section by its Id.
    for (const auto& z : ProgramProdukcji()->ListaZlecenP)
        x.Element(Lit("Zlecenie"),
                  AtrybutXml(Lit("Id"), z->Id) + AtrybutXml(Lit("Nazwa"), z->Nazwa)
                      + AtrybutXml(Lit("ProcesGl"), IdProcesuGlownego(*z)) + AtrybutXml(Lit("Priorytet"), z->Priorytet)
                      + AtrybutXml(Lit("BatchSize"), z->LiczbaSztuk_wZleceniu)
                      + AtrybutXml(Lit("LotSize"), z->LiczbaSztuk_wPartii)
                      + AtrybutXml(Lit("ReleaseDate"), z->ReleaseDate()) + AtrybutXml(Lit("DueDate"), z->DueDate())
                      + AtrybutXmlData(Lit("ReleaseDateDT"), z->ReleaseDateDT())
                      + AtrybutXmlData(Lit("DueDateDT"), z->DueDateDT()) + AtrybutXml(Lit("Kara"), z->Kara)
                      + AtrybutXmlKolor(Lit("KolorNaGancie"), z->KolorNaGancie)
                      + AtrybutXml(Lit("StrategiaHarm"), z->StrategiaHarm)
                      + AtrybutXml(Lit("RodzajPrzeplywu"), z->RodzajPrzeplywu)
                      + AtrybutXml(Lit("Status"), QString(z->Status)));
    x.Zamknij(Lit("Zlecenia"));
}

void Ocena(TLinieXmlZorv& x)
{
    x.Otworz(Lit("Ocena"));
    for (const auto& e : BazaKryteriow()->ListaEkspertow) {
        // Experts and criteria carry no Id in the file and are known by Nazwa alone. Their weights
        // are reals, written with the regional separator.
        x.Otworz(Lit("Ekspert"), AtrybutXml(Lit("Nazwa"), e->Nazwa) + AtrybutXmlReal(Lit("Waga"), e->Waga));
        for (const auto& k : e->ListaWszystkichKryteriow)
            x.Element(Lit("Kryterium"), AtrybutXml(Lit("Nazwa"), k->Nazwa) + AtrybutXmlReal(Lit("Waga"), k->Waga));
        x.Zamknij(Lit("Ekspert"));
    }
    x.Zamknij(Lit("Ocena"));
}

void Ustawienia(TLinieXmlZorv& x)
{
    const Ustawienia_INI& u = O_S->UstawieniaINI;
    x.Otworz(Lit("Ustawienia"));
    // The attribute names belong to the file and differ from the fields: RegGupty holds
    // Algorithm_Gupta. XML names are case-sensitive, so wgListy and WgListyOdKonca must keep their
    // different first letters.
    x.Element(Lit("Algorytmy"),
              AtrybutXmlBool(Lit("wgListy"), u.Algorithm_List) + AtrybutXmlBool(Lit("WgListyOdKonca"), u.Algorithm_revList)
                  + AtrybutXmlBool(Lit("MinPriorytetu"), u.Algorithm_minPR)
                  + AtrybutXmlBool(Lit("MaxPriorytetu"), u.Algorithm_maxPR) + AtrybutXmlBool(Lit("EDD"), u.Algorithm_EDD)
                  + AtrybutXmlBool(Lit("LDD"), u.Algorithm_LDD) + AtrybutXmlBool(Lit("LPT"), u.Algorithm_LPT)
                  + AtrybutXmlBool(Lit("SPT"), u.Algorithm_SPT) + AtrybutXmlBool(Lit("RegGupty"), u.Algorithm_Gupta)
                  + AtrybutXmlBool(Lit("RegPalmera"), u.Algorithm_Palmer)
                  + AtrybutXmlBool(Lit("Random"), u.Algorithm_Random));
    x.Element(Lit("AlgorytmRandom"), AtrybutXmlBool(Lit("NaPoziomieOperacji"), u.Random_Operacje)
                                         + AtrybutXml(Lit("LiczbaIteracji"), u.RandomLiczbaIteracji)
                                         + AtrybutXmlBool(Lit("UsuwajIdentyczne"), u.RandomUsunIdentyczneRozwiazania));
    // The three weights come from the settings record, but SposobPrzeszukiwania is read from O_S
    // itself.
    x.Element(Lit("WyborWariantow"), AtrybutXml(Lit("Waga_t"), u.WyborWariantu_t)
                                         + AtrybutXml(Lit("Waga_tpz"), u.WyborWariantu_tpz)
                                         + AtrybutXml(Lit("Waga_koszt"), u.WyborWariantu_koszt)
                                         + AtrybutXml(Lit("SposobPrzeszukiwania"), O_S->WyszukiwanieWariantow));
    // PoprawaTerminow is the result of O_S->ForceBackward(), not a field of the settings record as
    // the other three are.
    x.Element(Lit("Opcje"), AtrybutXmlBool(Lit("ZasobyDodatkowe"), u.UseHRPlanning)
                                + AtrybutXmlBool(Lit("Tpz"), u.UseSetupTimes) + AtrybutXmlBool(Lit("Kalendarze"), u.UseCalendars)
                                + AtrybutXmlBool(Lit("PoprawaTerminow"), O_S->ForceBackward()));
    x.Zamknij(Lit("Ustawienia"));
}

} // namespace

QString TekstXmlZorv()
{
    TLinieXmlZorv x;
    // The text is still Unicode here. The declaration becomes true when ZapiszDaneWe_XML_ZORV
    // encodes it with EncodeCp1250; any other use of this text has to encode it the same way.
    x.Wiersz(Lit("<?xml version=\"1.0\" encoding=\"Windows-1250\"?>"));
    x.Otworz(Lit("ZORV_XML_dane_we"));
    x.Wiersz(Lit("<Wersja>1</Wersja>"));
    // The sections run in order of reference: calendars before the workstations and workers that
    // name them, workstations before the variants of operations, processes before the orders. Keep
    // that order when adding a section.
    DaneOgolne(x);
    Kalendarze(x);
    x.Otworz(Lit("SystemProdukcyjny"));
    Stanowiska(x);
    ZasobyDodatkowe(x);
    x.Zamknij(Lit("SystemProdukcyjny"));
    Technologia(x);
    Zlecenia(x);
    Ocena(x);
    Ustawienia(x);
    x.Zamknij(Lit("ZORV_XML_dane_we"));
    return x.Tekst();
}

bool DANE_XML::ZapiszDaneWe_XML_ZORV(const QString& plik)
{
    QString blad;
    try {
        // The whole text is built before WriteFileSafely starts, so a missing reference leaves the
        // target file untouched. A failed write returns false and falls out of the try, meeting
        // the exception path at the message below; blad is declared outside the try to serve both.
        if (WriteFileSafely(plik, EncodeCp1250(TekstXmlZorv()), &blad))
            return true;
    } catch (const std::exception& e) {
        blad = QString::fromUtf8(e.what());
    }
    ShowMessage(QStringLiteral("zapis do pliku nieudany!") + QStringLiteral("\r\n") + blad);
    return false;
}
