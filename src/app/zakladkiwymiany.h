// The exchange tabs of the external-data window, headless: "WirtaLon" (the
// ERP's JSON texts pasted into its memo, written back into it, or read
// directly from the folder "dane_testowe" beside the program),
// "Interfejs_YV" (the buffer-lane settings) and "Dalej" of "Lekin" (a model
// from the LEKIN files read).
#pragma once
#include <QString>
#include <QStringList>

// Label6 and Label7 of "WirtaLon" as the folder "dane_testowe" has its
// files; false, the labels untouched, when the folder is missing.
bool PlikiDanychTestowych(QString& Label6, QString& Label7);

// "JSON Odczyt DaneWe": the memo's lines joined (a blank after them) read
// as the ERP's input; the memo emptied; the model named "JSON import".
void JsonOdczytDaneWe(QStringList& Memo1);
// "JSON Odczyt Parametrów" and "JSON Odczyt Kryteriów" likewise; the
// criteria also shown in the evaluation window's experts when it is open.
void JsonOdczytParametrow(QStringList& Memo1);
void JsonOdczytKryteriow(QStringList& Memo1);
// "Zapis  DaneWY JSON": the output text as the memo's only line.
void JsonZapisDanychWy(QStringList& Memo1);
// "odczyt": "DaneWe.txt", then "Parametry.txt" and "Kryteria.txt" when
// present, from the folder; nothing when the folder or a non-empty
// "DaneWe.txt" is missing. True when the input was read.
bool JsonOdczytBezposredni();

// The controls of "Interfejs_YV" into O_S.UstawieniaINI_YV; a cycle that is
// no integer gives 0.
void UstawAlgorytmYV(bool zaznaczone);
void UstawUstalonyCyklYV(bool zaznaczone);
void UstawCyklYV(const QString& tekst);

// "Dalej" of "Lekin": the model from the LEKIN data read, the counts of its
// machines and jobs (at least 1 each), the INI file written, the package
// "RPX" started, the list and random algorithms switched on. False, with
// the reason shown, when no model could be made.
bool DalejLekin();
