// The data module's staging tables: one table per sheet kind of the import
// template, filled by the template reader and read by the model builders,
// and the check of the relations between the staged operations. One
// instance lives for the program's run.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/tabelapamieci.h"

class TDataModule1 {
public:
    TDataModule1();

    TTabelaPamieci FDMemTable_Operacje;
    TTabelaPamieci FDMemTable_Relacje;
    TTabelaPamieci FDMemTable_Zasoby;
    TTabelaPamieci FDMemTable_GrupyP;
    TTabelaPamieci FDMemTable_Pracownicy;
    TTabelaPamieci FDMemTable_Zlecenia;

    // Empties all six tables (their fields stay).
    void OproznijTabele();

    // Relation ends that name no operation, then, when every end is known,
    // the first operation in table order from which a loop of relations is
    // reached backwards. The lines go to memo; the result is
    // "SUKCES: Model jest poprawny." or "BŁĘDY W MODELU:" and the lines.
    QString PelnaWeryfikacjaModelu(QStringList& memo) const;
    // The first operation (table order) from which walking backwards along
    // relations reaches a loop; nullopt when none does. Ids compare
    // exactly. One search over all operations, linear in operations and
    // relations.
    std::optional<QString> CzyIstniejePetla() const;
    // The relation-end check alone, each line naming the relation's row.
    QString WeryfikujRelacje() const;

private:
    // "- Brak operacji: " lines of relation ends that name no operation, in
    // relation order, each followed by dopisek(relation).
    template <class F>
    QStringList BrakujaceKonce(F dopisek) const;
};

// The program's one data module.
TDataModule1& DataModule1();
