#pragma once
// Items of the nodes menu that move nodes onto a shape: "Węzły na
// elipsie.." with its dialog "Zamiana na elipsę", "Węzły na walcu" and
// "Węzły na płaszczyźnie" (space frames and shells), "Zmień promień" with
// its dialog "Zmiana promienia" (walls and plates). The geometry is in
// editor/edycja/wezly_na_ksztalcie.*.
#include <cstdint>
#include <functional>
#include <vector>

#include "editor/geometria.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
class EdycjaOkna;
struct Edytor;

// "Zamiana na elipsę": the centre, the rows of radius R and semi-axes A
// and B, the tolerance of the nodes taken.
class TFormElipsy : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Label LabelXs{this, "LabelXs"};
  ui::Label LabelYs{this, "LabelYs"};
  ui::Edit EditXs{this, "EditXs"};
  ui::Edit EditYs{this, "EditYs"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Label LabelR{this, "LabelR"};
  ui::Label LabelA{this, "LabelA"};
  ui::Label LabelB{this, "LabelB"};
  ui::Memo MemoR{this, "MemoR"};
  ui::Memo MemoA{this, "MemoA"};
  ui::Memo MemoB{this, "MemoB"};
  ui::Label LabelDok{this, "LabelDok"};
  ui::Edit EditDok{this, "EditDok"};
  ui::UpDown UpDownDok{this, "UpDownDok"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // `klawisz` forwards a key pressed on "OK" to the main window.
  TFormElipsy(Edytor& e, std::function<void(ui::KeyChar&)> klawisz);
  // The nodes "OK" moved (in memory).
  std::vector<std::int32_t> Przesuniete;

 private:
  void SprawdzListy();
  void Zatwierdz();
  Edytor& e_;
};

// "Zmiana promienia": the new radius of the arc's nodes, stepped by the
// increment chosen; the nodes follow each step.
class TFormZmianaPr : public ui::Form {
 public:
  ui::Label LabelR{this, "LabelR"};
  ui::Edit EditR{this, "EditR"};
  ui::UpDown UpDownR{this, "UpDownR"};
  ui::Label LabelD{this, "LabelD"};
  ui::ComboBox ComboBoxD{this, "ComboBoxD"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // The nodes of `wezly` are scaled about `srodek`; `poZmianie` repaints.
  TFormZmianaPr(Edytor& e, std::vector<std::int32_t> wezly, TPunkt3 srodek, double promien,
                std::function<void()> poZmianie);

 private:
  void Ustaw(double r);
  Edytor& e_;
  std::vector<std::int32_t> wezly_;
  TPunkt3 srodek_;
  double biezacy_ = 0;  // the radius the listed nodes have now
  std::function<void()> poZmianie_;
};

class KsztaltyWezlowOkna {
 public:
  KsztaltyWezlowOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e);

  ui::MenuItem NaElipsie;
  ui::MenuItem WezlyNaWalcu;
  ui::MenuItem WezlyNaPlasko;
  ui::MenuItem ZmienPromien;
  // "Ustaw szerokość.." (plane-element models): a band of elements along
  // each picked axis given a width; "Minimalny promień" (axisymmetric
  // models): the whole model moved along x to its least radius.
  ui::MenuItem UstawSzerokosc;
  ui::MenuItem PromienMin;

  // The items the model type offers.
  void UstawWidocznosc(const Edytor& e);

 private:
  void ZamienLukNaElipse();
  void UstawWezlyNaWalcu();
  void UstawWezlyNaPlaszczyznie();
  void RozpocznijZmianePromienia();
  void ZmienPromienLuku();
  void ZadajSzerokoscPasma();
  void UstawSzerokoscPasma();
  void ZadajPromienMinimalny();
  // Nodes, bars and the general record written with an undo step, the
  // sketch points refreshed.
  void ZapiszPoZmianie();
  TFormDane& okno_;
  EdycjaOkna& edycja_;
  Edytor& e_;
  // The width of the running band command (m).
  double szerokoscPasma_ = 0;
};

}  // namespace qd6::edytor
