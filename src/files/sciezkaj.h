// The path of the object being written or read, for error descriptions:
// "ProgramProdukcji.ListaZlecen[3].ListaOperacji[0]". Only the outermost 64
// levels are kept; deeper ones are counted, so pushes and pops still pair.
#pragma once
#include <QString>
#include <array>

class TSciezkaJ {
public:
    static constexpr int kPoziomow = 64;

    // A name with an index, or -1 for none.
    void Wloz(const QString& nazwa, int indeks = -1);
    void Zdejmij();
    // Forgets every level, as when a new root begins.
    void Wyczysc() { FGlebokosc = 0; }
    int Glebokosc() const { return FGlebokosc; }
    // The kept levels joined by ".", each name followed by "[index]" when it
    // has one.
    QString Tekst() const;

private:
    std::array<QString, kPoziomow> FStosNazwa;
    std::array<int, kPoziomow> FStosIdx{};
    int FGlebokosc = 0;
};

// Pushes a level of a path for as long as it lives.
class TPoziomSciezki {
public:
    TPoziomSciezki(TSciezkaJ& sciezka, const QString& nazwa, int indeks) : FSciezka(sciezka)
    {
        FSciezka.Wloz(nazwa, indeks);
    }
    ~TPoziomSciezki() { FSciezka.Zdejmij(); }
    TPoziomSciezki(const TPoziomSciezki&) = delete;
    TPoziomSciezki& operator=(const TPoziomSciezki&) = delete;

private:
    TSciezkaJ& FSciezka;
};
