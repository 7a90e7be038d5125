#include "schedule/zapisukladania.h"

#include <algorithm>
#include <concepts>
#include <cstring>
#include <iterator>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/zapaspamieci.h"
#include "schedule/opisyharmonogramu.h"
#include "schedule/tharm_rs.h"
#include "schedule/thpole.h"
#include "schedule/thproces.h"
#include "schedule/thzlecenie.h"

namespace {

// The facts of a field, made straight in the room the record keeps for them
// rather than made apart and moved there.
struct TFaktyPola {
    const THPole& whpo;
    operator TFaktyOpisuFull() const { return FaktyOpisuFullBezZakonczenia(whpo); }
};

} // namespace

// Writes and reads the facts of a record as one run of bytes, small
// before it is compressed: whole numbers as the difference from the same
// number of the item before (consecutive fields differ little), written as
// variable-length integers with the sign folded into the lowest bit; reals
// as they lie in memory; and each
// distinct text once, later ones as its number (the fields of one order
// name the same order, process and workstation again and again). Every
// record struct is walked field by field by one function for both
// directions, so the two cannot drift apart.
struct TPakowanieZapisu {
    // A text is 0 (null), 1 followed by a new text (its length and UTF-16
    // characters), or 2 + the number of a text met before.
    static constexpr uint64_t kTekstPusty = 0;
    static constexpr uint64_t kTekstNowy = 1;
    static constexpr uint64_t kTekstZnany = 2;

    // The last whole number of each place of the items of one vector.
    class TKolumny {
    public:
        void clear() { wartosci_.clear(); }
        int64_t& operator[](std::size_t k)
        {
            if (k >= wartosci_.size())
                wartosci_.resize(k + 1, 0);
            return wartosci_[k];
        }

    private:
        std::vector<int64_t> wartosci_;
    };

    class TPisarz {
    public:
        // Appended to a byte at a time: a standard string does it inline.
        std::string bajty;

        template <class... T>
        void operator()(const T&... v)
        {
            (Pisz(v), ...);
        }

        template <class T>
        void Wektor(const std::vector<T>& v)
        {
            Liczba(v.size());
            poprzednie_.clear();
            for (const T& e : v) {
                kolumna_ = 0;
                Przejdz(e, *this);
            }
        }

    private:
        void Liczba(uint64_t v)
        {
            while (v >= 0x80) {
                bajty.push_back(static_cast<char>(v | 0x80));
                v >>= 7;
            }
            bajty.push_back(static_cast<char>(v));
        }
        template <class T>
            requires std::is_integral_v<T> || std::is_enum_v<T>
        void Pisz(T v)
        {
            const auto x = static_cast<int64_t>(v);
            int64_t& poprzednia = poprzednie_[kolumna_++];
            const uint64_t roznica = static_cast<uint64_t>(x) - static_cast<uint64_t>(poprzednia);
            poprzednia = x;
            Liczba((roznica << 1) ^ static_cast<uint64_t>(static_cast<int64_t>(roznica) >> 63));
        }
        void Pisz(double v) { bajty.append(reinterpret_cast<const char*>(&v), sizeof v); }
        void Pisz(const QString& s)
        {
            if (s.isNull())
                return Liczba(kTekstPusty);
            const auto [it, nowy] = znane_.try_emplace(s, static_cast<uint64_t>(znane_.size()));
            if (!nowy)
                return Liczba(kTekstZnany + it->second);
            Liczba(kTekstNowy);
            Liczba(static_cast<uint64_t>(s.size()));
            bajty.append(reinterpret_cast<const char*>(s.constData()),
                         static_cast<std::size_t>(s.size()) * sizeof(QChar));
        }

        std::unordered_map<QString, uint64_t> znane_;
        TKolumny poprzednie_;
        std::size_t kolumna_ = 0;
    };

    class TCzytelnik {
    public:
        explicit TCzytelnik(const QByteArray& bajty)
            : p_(bajty.constData())
        {
        }

        template <class... T>
        void operator()(T&... v)
        {
            (Czytaj(v), ...);
        }

        template <class T>
        void Wektor(std::vector<T>& v)
        {
            v.resize(static_cast<std::size_t>(Liczba()));
            poprzednie_.clear();
            for (T& e : v) {
                kolumna_ = 0;
                Przejdz(e, *this);
            }
        }

    private:
        uint64_t Liczba()
        {
            uint64_t v = 0;
            for (unsigned przesuniecie = 0;; przesuniecie += 7) {
                const auto b = static_cast<unsigned char>(*p_++);
                v |= static_cast<uint64_t>(b & 0x7F) << przesuniecie;
                if (b < 0x80)
                    return v;
            }
        }
        template <class T>
            requires std::is_integral_v<T> || std::is_enum_v<T>
        void Czytaj(T& v)
        {
            const uint64_t z = Liczba();
            const uint64_t roznica = (z >> 1) ^ (0 - (z & 1));
            int64_t& poprzednia = poprzednie_[kolumna_++];
            poprzednia = static_cast<int64_t>(static_cast<uint64_t>(poprzednia) + roznica);
            v = static_cast<T>(poprzednia);
        }
        void Czytaj(double& v)
        {
            std::memcpy(&v, p_, sizeof v);
            p_ += sizeof v;
        }
        void Czytaj(QString& s)
        {
            const uint64_t rodzaj = Liczba();
            if (rodzaj == kTekstPusty) {
                s = QString();
                return;
            }
            if (rodzaj >= kTekstZnany) {
                s = znane_[rodzaj - kTekstZnany];
                return;
            }
            const auto n = static_cast<qsizetype>(Liczba());
            // The characters may lie at any address: copied, not read in
            // place.
            s.resize(n);
            std::memcpy(s.data(), p_, static_cast<std::size_t>(n) * sizeof(QChar));
            p_ += n * qsizetype{sizeof(QChar)};
            znane_.push_back(s);
        }

        const char* p_;
        std::vector<QString> znane_;
        TKolumny poprzednie_;
        std::size_t kolumna_ = 0;
    };

    template <class T, class F>
        requires std::same_as<std::remove_const_t<T>, TZapisUkladania::TWpis>
    static void Przejdz(T& w, F& f)
    {
        f(w.tekst, w.rodzaj, w.fakty);
    }
    template <class T, class F>
        requires std::same_as<std::remove_const_t<T>, TZapisUkladania::TPole>
    static void Przejdz(T& p, F& f)
    {
        Przejdz(p.fakty, f);
        f(p.odUzupelnienia, p.doUzupelnienia);
    }
    template <class T, class F>
        requires std::same_as<std::remove_const_t<T>, TZapisUkladania::TUzupelnienie>
    static void Przejdz(T& u, F& f)
    {
        Przejdz(u.fakty, f);
        f(u.odTerminu, u.doTerminu);
    }
    template <class T, class F>
        requires std::same_as<std::remove_const_t<T>, TFaktyOpisuFull>
    static void Przejdz(T& x, F& f)
    {
        f(x.rodzaj, x.Ustawione, x.stanowisko, x.zlecenie, x.proces, x.symbol, x.operacja, x.kod,
          x.PozOdniesienia, x.NrPartiiTr, x.NrInstancji, x.NrOperacji, x.tRozpoczeciaTpz, x.tRozp, x.tZak,
          x.tZakonczenia, x.tpz, x.t, x.tpzZuzyty, x.tjZuzyty, x.LiczbaSztuk, x.tTrwania, x.tpzRed, x.tjRed,
          x.uzupelnien, x.PozWstaw, x.NastepneOd, x.tjZuzytyR);
    }
    template <class T, class F>
        requires std::same_as<std::remove_const_t<T>, TFaktyOpisuUzupelnienia>
    static void Przejdz(T& x, F& f)
    {
        f(x.idw, x.maOperacje, x.NrOperacji, x.maProces, x.proces, x.maGrupe, x.grupa);
    }
    template <class T, class F>
        requires std::same_as<std::remove_const_t<T>, TTermin>
    static void Przejdz(T& x, F& f)
    {
        // The busy interval a slot was taken from is named by no line (and
        // may be gone by the time the record is read): not kept.
        f(x.Trozp, x.Tzak, x.tjZuzyty, x.IdNaGancie, x.Pojemnosc, x.Poj_Wolna, x.Poj_Zajeta, x.tjZuzytyR, x.Typ,
          x.Flaga);
    }
    template <class T, class F>
        requires std::same_as<std::remove_const_t<T>, TFaktyOpisuHZlecenia>
    static void Przejdz(T& x, F& f)
    {
        f(x.zlecenie, x.nazwa, x.nazwaProcesu, x.procesGlowny, x.NrPartiiTr, x.BgnDate, x.DueDate, x.stan,
          x.maZlecenie);
    }
    template <class T, class F>
        requires std::same_as<std::remove_const_t<T>, TFaktyOpisuHProcesu>
    static void Przejdz(T& x, F& f)
    {
        f(x.proces, x.zlecenie, x.poprzedniki, x.nastepniki, x.Luz, x.ES, x.EF, x.LS, x.LF,
          x.NajwczesniejszaDataRozpoczecia, x.NajpozniejszaDataZakonczenia, x.CzasRozpoczecia, x.CzasZakonczenia,
          x.stan, x.maMiaryLuzu, x.Ustawiony);
    }

    // The vectors of a record's facts, each of its own kind of item.
    template <class Fakty>
    static auto Krotka(Fakty& x)
    {
        return std::tie(x.wpisy, x.pola, x.uzupelnienia, x.terminy, x.zlecenia, x.procesy);
    }

    template <class F, class Fakty>
    static void Wektory(F& f, Fakty& x)
    {
        std::apply([&f](auto&... v) { (f.Wektor(v), ...); }, Krotka(x));
    }
};

void TZapisUkladania::Spakuj()
{
    if (Spakowany() || f_.wpisy.empty())
        return;
    TPakowanieZapisu::TPisarz pisarz;
    pisarz.bajty.reserve(32 * (f_.wpisy.size() + f_.uzupelnienia.size() + f_.terminy.size()));
    TPakowanieZapisu::Wektory(pisarz, std::as_const(f_));
    // The fastest level: the facts repeat themselves from field to field.
    spakowane_ = qCompress(reinterpret_cast<const uchar*>(pisarz.bajty.data()),
                           static_cast<qsizetype>(pisarz.bajty.size()), 1);
    // Compressing leaves the room the bytes took before.
    spakowane_.squeeze();
    wpisowSpakowanych_ = static_cast<qsizetype>(f_.wpisy.size());
    f_ = TFakty();
    QStringList().swap(teksty_);
    aktualne_ = false;
}

void TZapisUkladania::Rozpakuj() const
{
    if (!Spakowany())
        return;
    const QByteArray bajty = qUncompress(spakowane_);
    TPakowanieZapisu::TCzytelnik czytelnik(bajty);
    TPakowanieZapisu::Wektory(czytelnik, f_);
    spakowane_ = QByteArray();
}

void TZapisUkladania::append(const QString& linia)
{
    Fakty().wpisy.emplace_back(linia, TRodzaj::Tekst, -1);
    aktualne_ = false;
}

void TZapisUkladania::DopiszHPole(const QString& poczatek, const THPole& whpo)
{
    // A search writes this for every field it places: the facts are built
    // where they are kept, in room taken once for the schedule's fields.
    TFakty& f = Fakty();
    if (f.pola.capacity() == 0 && whpo.wh)
        Rezerwuj(*whpo.wh);
    f.wpisy.emplace_back(poczatek, TRodzaj::Pole, static_cast<int32_t>(f.pola.size()));
    TPole& pole = f.pola.emplace_back(TFaktyPola{whpo}, f.uzupelnienia.size(), f.uzupelnienia.size());
    if (pole.fakty.rodzaj == TFaktyOpisuFull::TRodzaj::Operacja)
        for (const TUzupelnienieHPola* wuz : whpo.ListaUzupelnien) {
            const std::size_t od = f.terminy.size();
            for (const TTermin* t : wuz->ListaZajmowanychTerminow)
                f.terminy.push_back(*t);
            f.uzupelnienia.emplace_back(wuz->FaktyOpisu(), od, f.terminy.size());
        }
    pole.doUzupelnienia = f.uzupelnienia.size();
    aktualne_ = false;
}

namespace {

// Every fact let go, the room kept.
struct TOproznianie {
    template <class T>
    void Wektor(std::vector<T>& v)
    {
        v.clear();
    }
};

// The room of each vector of a dropped record, emptied, goes over to the
// vector of the same facts of cel where it has more; the facts cel holds
// already are moved there first.
template <class Fakty>
struct TPrzejecie {
    Fakty& cel;

    template <class T>
    void Wektor(std::vector<T>& zapas)
    {
        std::vector<T>& v = std::get<std::vector<T>&>(TPakowanieZapisu::Krotka(cel));
        if (zapas.capacity() <= v.capacity())
            return;
        zapas.assign(std::make_move_iterator(v.begin()), std::make_move_iterator(v.end()));
        v.swap(zapas);
    }
};

} // namespace

// A search drops a schedule for every one it builds, and the next record is
// about as long: one room kept is enough.
TZapisUkladania::~TZapisUkladania()
{
    if (f_.pola.capacity() == 0)
        return;
    TOproznianie oproznianie;
    TPakowanieZapisu::Wektory(oproznianie, f_);
    TZapasPamieci<TFakty, 1>::Oddaj(f_);
}

void TZapisUkladania::Rezerwuj(const THarm_RS& wh)
{
    if (TFakty zapas; TZapasPamieci<TFakty, 1>::Wez(zapas)) {
        TPrzejecie<TFakty> przejecie{Fakty()};
        TPakowanieZapisu::Wektory(przejecie, zapas);
    }
    std::size_t pol = 0;
    std::size_t procesow = 0;
    for (const auto& hz : wh.ListaHZlecen) {
        procesow += hz->ListaHProcesow.size();
        for (const auto& hp : hz->ListaHProcesow)
            pol += hp->ListaHPol.size();
    }
    TFakty& f = Fakty();
    f.wpisy.reserve(f.wpisy.size() + wh.ListaHZlecen.size() + procesow + pol);
    f.pola.reserve(pol);
    f.uzupelnienia.reserve(pol);
    f.terminy.reserve(pol);
    f.zlecenia.reserve(f.zlecenia.size() + wh.ListaHZlecen.size());
    f.procesy.reserve(f.procesy.size() + procesow);
}

void TZapisUkladania::DopiszHZlecenie(const QString& poczatek, const THZlecenie& whz)
{
    TFakty& f = Fakty();
    f.zlecenia.push_back(FaktyOpisu(whz));
    f.wpisy.emplace_back(poczatek, TRodzaj::Zlecenie, static_cast<int32_t>(f.zlecenia.size() - 1));
    aktualne_ = false;
}

void TZapisUkladania::DopiszHProces(const QString& poczatek, const THProces& whp)
{
    TFakty& f = Fakty();
    f.procesy.push_back(FaktyOpisu(whp));
    f.wpisy.emplace_back(poczatek, TRodzaj::Proces, static_cast<int32_t>(f.procesy.size() - 1));
    aktualne_ = false;
}

void TZapisUkladania::clear()
{
    spakowane_ = QByteArray();
    wpisowSpakowanych_ = 0;
    TOproznianie oproznianie;
    TPakowanieZapisu::Wektory(oproznianie, f_);
    teksty_.clear();
    aktualne_ = true;
}

const QStringList& TZapisUkladania::Teksty() const
{
    if (!aktualne_) {
        Rozpakuj();
        teksty_.clear();
        teksty_.reserve(static_cast<qsizetype>(f_.wpisy.size()));
        for (const TWpis& wpis : f_.wpisy)
            teksty_.append(Tekst(wpis));
        aktualne_ = true;
    }
    return teksty_;
}

QString TZapisUkladania::Tekst(const TWpis& wpis) const
{
    const auto i = static_cast<std::size_t>(wpis.fakty);
    switch (wpis.rodzaj) {
    case TRodzaj::Tekst: break;
    case TRodzaj::Pole: return wpis.tekst + QStringLiteral(" - whpo: ") + OpisPola(f_.pola[i]);
    case TRodzaj::Zlecenie: return wpis.tekst + OpisZFaktow(f_.zlecenia[i]);
    case TRodzaj::Proces: return wpis.tekst + OpisZFaktow(f_.procesy[i]);
    }
    return wpis.tekst;
}

QString TZapisUkladania::OpisPola(const TPole& pole) const
{
    if (pole.fakty.rodzaj != TFaktyOpisuFull::TRodzaj::Operacja)
        return OpisFullZFaktow(pole.fakty, {});
    // The field's end, as THPole::tZakonczenia gave it: the latest end of
    // the slots kept with its complements.
    TFaktyOpisuFull fakty = pole.fakty;
    for (std::size_t u = pole.odUzupelnienia; u < pole.doUzupelnienia; ++u)
        for (std::size_t t = f_.uzupelnienia[u].odTerminu; t < f_.uzupelnienia[u].doTerminu; ++t)
            fakty.tZakonczenia = std::max(fakty.tZakonczenia, f_.terminy[t].Tzak);
    return OpisFullZFaktow(fakty, OpisUzupelnien(pole));
}

QString TZapisUkladania::OpisUzupelnien(const TPole& pole) const
{
    QString opis;
    for (std::size_t u = pole.odUzupelnienia; u < pole.doUzupelnienia; ++u) {
        const TUzupelnienie& uz = f_.uzupelnienia[u];
        QString terminy;
        for (std::size_t t = uz.odTerminu; t < uz.doTerminu; ++t)
            terminy += f_.terminy[t].OpisFull();
        opis += QStringLiteral("wuz:") + TUzupelnienieHPola::Opis(uz.fakty, terminy);
    }
    return opis;
}
