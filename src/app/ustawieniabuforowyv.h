// The settings of the buffer-lane search as the controls that set them
// hold them: the YV page of the external-data window. The window fills the
// record while it is open; until then it holds the controls' initial
// states. Texts stay texts: the search reads them as numbers with
// the program's formats and falls back on its own values where a text is
// not a number. Not stored in the INI file or a package.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

struct Ustawienia_BuforyYV {
    // Lane kind: 0 "ustalone" (eight lanes of their own capacities),
    // 1 "dowolne" (any number of lanes of one capacity).
    int32_t RadioGroup_bufory_jakie = 0;
    QString Edit_YV_LiczbaBuforow_dowolne = QStringLiteral("8");
    QString Edit_YV_pojemnosc_Buforow_dowolne = QStringLiteral("25");
    // Edit_YV_pojemnosc_Nitka1 .. Edit_YV_pojemnosc_Nitka8.
    std::array<QString, 8> Edit_YV_pojemnosc_Nitka = {
        QStringLiteral("24"), QStringLiteral("24"), QStringLiteral("25"), QStringLiteral("25"),
        QStringLiteral("25"), QStringLiteral("23"), QStringLiteral("8"),  QStringLiteral("7")};
    // Assignment rule: 0 "procedura R1", 1 "procedura R2", 2 "procedura R3".
    int32_t RadioGroup_YV_KlasyfikatorPrzydzialuDoNitek = 0;
    QString Edit_YV_klasyf_SumWZ = QStringLiteral("0.2");
    QString Edit_YV_klasyf_RozNor = QStringLiteral("0.1");
    QString Edit_YV_klasyf_MaxZloz = QStringLiteral("0.3");
    QString Edit_YV_klasyf_MeanW = QStringLiteral("0.4");
    // Iterations; 0 or less (or no number) runs until stopped.
    QString Edit_RandomLiczbaIteracji_YV;
};
