#pragma once
// What the variant attribute dialogs of the results program share: the
// program-wide values they read and keep (the dialog place, the focus rule,
// the range ticking of check lists, the offered new group), the links to
// the windows that open them (the list of attributes, the list window), and
// the small steps that several of the dialogs take alike.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "komunikaty/okno_listy_zaznaczen.h"
#include "common/rekordy_obciazen.h"
#include "results/zestaw_okien/otoczenie_dialogow_stan.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// A fresh set of the dialogs' values, w.Dialogi (program start, tests).
void NoweOtoczenieDialogow(Wyniki& w);
// Reads the CLOSE flag "HotKey" into FokusNaOK (false when missing).
void CzytajFokusNaOK(Wyniki& w);

// The place where the results program opens its dialogs.
ui::TPoint& MiejsceDialogow(const Wyniki& w);
// Background of the settings and the saved place (plus an offset).
void PrzygotujDialog(const Wyniki& w, ui::Form& f, int dx = 0, int dy = 0);
// A dialog prepared so, shown modally, its place kept for the next one;
// the modal result.
int PokazDialogWMiejscu(const Wyniki& w, ui::Form& f);

// SchematyWariantow read afresh from .WAR: the records of the N variants.
void CzytajSchematyWariantow(Wyniki& w);
// Rewrites .WAR from SchematyWariantow, with `zAEN` also .AEN from
// MnoznikiWariantowEN, changing nothing.
bool ZapiszPlikiWariantow(Wyniki& w, bool zAEN);

// The highest group number in the slots of the conditional records.
int NajwyzszaGrupa(const Wyniki& w);
// "Grupa wykluczeń: " and the record's non-empty slots joined by "/".
std::string OpisGrupWariantu(const TSchematObciazen& r);
// The stored dependency list of a record, signed by its omit byte.
std::vector<std::int32_t> ZapisanaListaZaleznosci(const TSchematObciazen& r);

// A value of a multiplier field: "1,0" (or "1.0") for a text "1".
std::string TekstMnoznika(const Wyniki& w, const std::string& sformatowany);
// "1,0" or "1.0" by the decimal separator setting.
std::string TekstJedynki(const Wyniki& w);

// The shared range ticking of check lists (komunikaty/okno_listy_zaznaczen.h)
// with the results program's Shift switch, w.Dialogi.ZaznaczanieZakresu.
void ZaznaczZakres(Wyniki& w, ui::CheckListBox& l, int klikniety);
// The keys of a check list that ticks ranges: Shift alone held sets
// ZaznaczanieZakresu for the next tick, any key released clears it; Ctrl
// gives every item the first one's state turned over, then `poZmianie`
// runs.
void KlawiszeListyZakresu(Wyniki& w, ui::CheckListBox& l, std::function<void()> poZmianie);

// The key filter of the real number fields: the multipliers (no minus
// sign) and, with `ujemne`, signed values.
void FiltrujKlawiszMnoznika(ui::KeyChar& k, bool ujemne = false);

}  // namespace qd6::wyniki
