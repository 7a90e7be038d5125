// The resource-ledger tab of the external-data window ("BC_Interface"),
// headless: its commands work on the window's record (the resource list,
// the block, reservation and rating grids, the edits), whichever copy of a
// control on another tab was used. A command that needs a chosen resource
// or a valid row of SG_BC does nothing without one; a valid row r counts
// the chosen resource's blocks from 1.
#pragma once
#include <QString>
#include <cstdint>

class TStanForm_db;
class ZASOB;

// The resource chosen in ListBox_Zasoby; nullptr for none.
ZASOB* WybranyZasobBC(const TStanForm_db& s);
// The current row of SG_BC when it is a valid row, else 0.
int32_t WybranyWierszBC(const TStanForm_db& s, const ZASOB& zasob);

// "Resources": the workstations, then the workers.
void Panel37Click(TStanForm_db& s);
// The chosen resource's blocks, the current owner's reservations and its
// rating over 0 to 10000.
void ListBox_ZasobyClick(TStanForm_db& s);
// Enter or Ctrl+S in SG_BC: the row read back into its block and stamped.
void SG_BCKeyDown(TStanForm_db& s);
// "Cancel reservation": a cancellation block of the row's block.
void Button_BCResCancellationClick(TStanForm_db& s);
// "Del. temp.B": the row's block out of the ledger.
void Button44Click(TStanForm_db& s);
// "Rate one": a rating block of the row's block, its value asked for.
void Button45Click(TStanForm_db& s);
// "Rate all": every reservation rated at random from 0.31 to 1.00; the
// rating of a cancelled reservation removed.
void Button46Click(TStanForm_db& s);
// "Rate ".
void Button43Click(TStanForm_db& s);
// "Reservations -> Breaks", with the number added in a message.
void Button42Click(TStanForm_db& s);
// "Create blocs from schedule": a reservation for every field of the
// displayed schedule that is not a break; the rating range widened to
// them.
void Button_TworzenieBlokowNaBazieHarmonogramuClick(TStanForm_db& s);
// "Read Update" and "Validate": the chain of hashes in column 10 of SG_BC.
void Button38Click(TStanForm_db& s);
// "show operations list": Panel28 follows this tab's check box.
void CheckBox18Click(TStanForm_db& s);
void Label39Click(TStanForm_db& s);
void Label_BC_LiczbaBlokowClick(TStanForm_db& s);
void Edit_BC_OwnerChange(const TStanForm_db& s);
// The edits' texts into the ledger settings; a text that is not a number
// leaves the setting.
void Edit_BC_vT1Change(const TStanForm_db& s);
void Edit_BC_vT2Change(const TStanForm_db& s);
void Edit_BC_T1Change(const TStanForm_db& s);
void Edit_BC_T2Change(const TStanForm_db& s);
// The rating details of the rating grid's row.
void SG_BC_RatingClick(TStanForm_db& s);

// Column 10 of SG_BC: "Genesis block" in row 1, then in each row r from 2
// on while column 1 is filled, the SHA-1 (lower-case hex) of the UTF-8
// texts of columns 0 to 9 of rows 2 to r - 1 joined. One running hash is
// fed row by row; each row's digest is taken from it as it stands.
void LancuchSkrotowBC(class TStringGrid& sg);
