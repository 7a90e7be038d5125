// Disturbances typed into a disturbance grid the way a user fills the main
// window's panel: column 1, rows 0 to 8.
#pragma once
#include <QString>
#include <cstdint>

class TStringGrid;
class THPole;

namespace zorv::test {

struct TZaklocenieSG {
    QString typ{};
    QString stanowisko{};
    QString zlecenie{};
    QString proces{};
    QString operacja{};
    QString poczatek{};
    QString trwanie{};
    QString opis{};
};

// A machine breakdown of the workstation.
TZaklocenieSG Awaria(const QString& stanowisko, int32_t poczatek, int32_t trwanie);
// An operation disturbance of the field's workstation, order, process and
// operation code.
TZaklocenieSG ZaklocenieOperacji(const THPole& pole, int32_t poczatek, int32_t trwanie);

// Writes z into column 1 of sg (9 rows, 2 columns).
void Wpisz(TStringGrid& sg, const TZaklocenieSG& z);

} // namespace zorv::test
