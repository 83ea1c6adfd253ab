#pragma once
// The one-value dialog (TFormOdchylka) that the editor and the results
// program open for a single number of the view: a label, an edit field with
// the value and its unit, "OK" and "Anuluj". The caller gives the caption,
// the label and the text, and reads the typed text back; the dialog opens at
// the program's dialog place and leaves its own place there when it closes.
//
// A kind of value decides which keys the field takes, how Enter and the
// arrows bound the value, by how much the arrows step and which unit is
// written after it. Both programs' one-value dialogs bound and step through
// the routines below; the editor's kinds are its table, the results
// program gives its own.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

struct RodzajWartosci {
  static constexpr double kBrak = std::numeric_limits<double>::infinity();
  // The keys: digits only, or a real with or without the minus.
  bool Calkowita = false;
  bool Ujemna = true;
  // The bounds of Enter and of a step, and the step of the arrows.
  double MinEnter = -kBrak, MaxEnter = kBrak;
  double Krok = 1;
  double MinKrok = -kBrak, MaxKrok = kBrak;
  // 0 becomes 1 (a scale), after Enter and after a step alike.
  bool ZeroNaJeden = false;
  std::string Jednostka;
};

// The kind of the thickness chosen from the task's list.
inline constexpr int kRodzajListyGrubosci = 18;

// The editor's kinds of value, by their numbers 0 ... 21; a number the
// table does not hold is the plain kind 0.
RodzajWartosci RodzajWartosciEdytora(int numer);

// The value after Enter, and after a step of the arrows up or down, bounded
// as the kind says.
double WartoscPoEnter(const RodzajWartosci& r, double v);
double WartoscPoKroku(const RodzajWartosci& r, double v, bool wGore);

// What the calling program adds to a dialog of a kind: the focus to "OK"
// when its settings ask for it, the keys pressed on "OK" for its shortcut
// keys, "Rysuj" for its picture command while a list display is on, the end
// of its current pick when "Anuluj" closes, and for kind 18 the thicknesses
// of the task offered in the list.
struct OpcjeOknaWartosci {
  OpcjeOknaWartosci(const edytor::UstawieniaLiczb& liczby) : Liczby(&liczby) {}  // NOLINT: a plain dialog
  const edytor::UstawieniaLiczb* Liczby;
  bool FokusNaOK = false;
  std::function<void(ui::KeyChar&)> Klawisz;
  std::function<void()> Rysuj;
  std::function<void()> KoniecWyboru;
  std::vector<double> Grubosci;
  // The thickness chosen at first (0-based; the first one when out of the list).
  int WybranaGrubosc = 0;
  // A review of a list display runs: "Rysuj" stands in for the arrows.
  bool Przeglad = false;
  // Browsing one item after another ("Pokaż po kolei" ticked): the number
  // arrows move *Pozycja (1 ... Liczba, round from the last to the first)
  // and close with OK so that the caller shows that item; "Anuluj" is
  // hidden, and "OK" calls KoniecPrzegladu and closes with Abort.
  bool PoKolei = false;
  std::int32_t* Pozycja = nullptr;
  std::int32_t Liczba = 0;
  std::function<void()> KoniecPrzegladu;
};

// The item after (or before) pozycja among liczba, round at both ends.
std::int32_t NastepnaPozycja(std::int32_t pozycja, std::int32_t liczba, bool wGore);

class TFormOdchylka : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOdchylka{this, "EditOdchylka"};
  ui::UpDown UpDownWar{this, "UpDownWar"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Label LabelZbedna{this, "LabelZbedna"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::UpDown UpDownNumGr{this, "UpDownNumGr"};
  ui::SpeedButton SpeedButtonRysuj{this, "SpeedButtonRysuj"};
  ui::BitBtn ButtonOK{this, "ButtonOK"};
  ui::BitBtn SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // The plain dialog: the text comes back as typed, no arrows.
  TFormOdchylka(const std::string& naglowek, const std::string& etykieta, const std::string& tekst);
  // A value of the editor's kind `rodzaj`: the key filter, the arrows and
  // Enter, which bounds the value, writes it with the kind's unit and
  // closes with OK.
  TFormOdchylka(const OpcjeOknaWartosci& opcje, int rodzaj, const std::string& naglowek,
                const std::string& etykieta, const std::string& tekst);
  // The value the dialog gives back: the field's text, or the chosen
  // thickness of the list for kind 18.
  std::string Wynik() const;

 private:
  const edytor::UstawieniaLiczb* liczby_ = nullptr;
  RodzajWartosci rodzaj_;
  bool lista_ = false;
  void FormActivate(const OpcjeOknaWartosci& opcje);
  void EditOdchylkaKeyPress(ui::KeyChar& k);
  void UpDownWarClick(bool wGore);
  void Pokaz(double v);
};

// Shows the dialog modally at miejsce and keeps its place there. True when
// it was closed with "OK" (or Enter); tekst is then the typed text.
bool PokazOknoWartosci(const std::string& naglowek, const std::string& etykieta, std::string& tekst,
                       ui::TPoint& miejsce);
// The same for a value of the editor's kind `rodzaj`.
bool PokazOknoWartosci(const OpcjeOknaWartosci& opcje, int rodzaj, const std::string& naglowek,
                       const std::string& etykieta, std::string& tekst, ui::TPoint& miejsce);

}  // namespace qd6
