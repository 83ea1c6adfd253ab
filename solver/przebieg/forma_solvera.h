#pragma once
// The solver's only window, TFormSolver ("Statyka"): what the task is, the
// stages of the run with their progress bars, and the buttons "Licz",
// "Wyniki", "Dane" and "Koniec". It reads the task at its first activation,
// runs the computation on "Licz" and hands the task on to the results
// program or back to the editor.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "solver/przebieg/przebieg.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::kalder {

class TFormSolver : public ui::Form, public OknoPrzebiegu {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Edit EditTypModelu{this, "EditTypModelu"};
  ui::Edit EditTemat{this, "EditTemat"};

  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label Label4{&GroupBox1, "Label4"};
  ui::Label LabelWezlow{&GroupBox1, "LabelWezlow"};
  ui::Label Label5{&GroupBox1, "Label5"};
  ui::Label LabelPretow{&GroupBox1, "LabelPretow"};
  ui::Label Label3{&GroupBox1, "Label3"};
  ui::Label LabelPlyt{&GroupBox1, "LabelPlyt"};
  ui::Label Label7{&GroupBox1, "Label7"};
  ui::Label LabelPodpor{&GroupBox1, "LabelPodpor"};
  ui::Label Label8{&GroupBox1, "Label8"};
  ui::Label LabelPodlozy{&GroupBox1, "LabelPodlozy"};
  ui::Label Label6{&GroupBox1, "Label6"};
  ui::Label LabelObc{&GroupBox1, "LabelObc"};
  ui::Label Label16{&GroupBox1, "Label16"};
  ui::Label LabelIter{&GroupBox1, "LabelIter"};
  ui::Label Label15{&GroupBox1, "Label15"};
  ui::Label LabelDok{&GroupBox1, "LabelDok"};
  ui::Label Label9{&GroupBox1, "Label9"};
  ui::Label LabelRownan{&GroupBox1, "LabelRownan"};
  ui::Label Label10{&GroupBox1, "Label10"};
  ui::Label LabelPasmo{&GroupBox1, "LabelPasmo"};
  ui::Label Label11{&GroupBox1, "Label11"};
  ui::Label LabelBlok{&GroupBox1, "LabelBlok"};
  ui::Label Label12{&GroupBox1, "Label12"};
  ui::Label LabelTStart{&GroupBox1, "LabelTStart"};
  ui::Label Label13{&GroupBox1, "Label13"};
  ui::Label LabelTKoniec{&GroupBox1, "LabelTKoniec"};

  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::Label LabelMacElem{&GroupBox2, "LabelMacElem"};
  ui::Bevel Bevel5{&GroupBox2, "Bevel5"};
  ui::Panel PanelElem{&GroupBox2, "PanelElem"};
  ui::Label LabelAgreg{&GroupBox2, "LabelAgreg"};
  ui::Bevel Bevel6{&GroupBox2, "Bevel6"};
  ui::Panel PanelAgreg{&GroupBox2, "PanelAgreg"};
  ui::Label LabelRozklad{&GroupBox2, "LabelRozklad"};
  ui::Bevel Bevel7{&GroupBox2, "Bevel7"};
  ui::Panel PanelRozklad{&GroupBox2, "PanelRozklad"};
  ui::Label LabelPrzem{&GroupBox2, "LabelPrzem"};
  ui::Bevel Bevel8{&GroupBox2, "Bevel8"};
  ui::Panel PanelDisp{&GroupBox2, "PanelDisp"};
  ui::Label LabelSilyWew{&GroupBox2, "LabelSilyWew"};
  ui::Bevel Bevel9{&GroupBox2, "Bevel9"};
  ui::Panel PanelSW{&GroupBox2, "PanelSW"};
  ui::Label LabelNumer{&GroupBox2, "LabelNumer"};

  ui::PaintBox PaintBoxNrWar{this, "PaintBoxNrWar"};
  ui::Button ButtonLicz{this, "ButtonLicz"};
  ui::Button ButtonWyniki{this, "ButtonWyniki"};
  ui::SpeedButton SpeedButtonKoniec{this, "SpeedButtonKoniec"};
  ui::SpeedButton SpeedButtonDane{this, "SpeedButtonDane"};
  ui::Label LabelIter0{this, "LabelIter0"};
  ui::Label LabelIter1{this, "LabelIter1"};
  ui::Label LabelIter2{this, "LabelIter2"};
  ui::Label LabelIter3{this, "LabelIter3"};
  ui::Label LabelIter4{this, "LabelIter4"};
  ui::Label LabelIter5{this, "LabelIter5"};
  ui::Label LabelData{this, "LabelData"};

  // `argumenty`: the command line without the program name. The run state
  // is `s`, which the window keeps.
  TFormSolver(Solver& s, std::vector<std::string> argumenty);
  ~TFormSolver() override;

  void FormCreate();
  void FormActivate();
  void ButtonLiczClick();
  void ButtonLiczKeyPress(ui::KeyChar& klawisz);
  void ButtonWynikiClick();
  void LabelDaneClick();
  void LabelKoniecClick();
  void PaintBoxNrWarPaint();

  // True when the program is to end before its message loop (another run
  // in the folder and the user chose to stop).
  bool ZakonczonyPrzyStarcie() const { return zakonczony_; }
  // The start found no task to compute: no task name, or its general record
  // missing or damaged.
  bool BladStartu() const { return bladStartu_; }
  // Ends the program at once (the "Tak" of "Przerwać obliczenia?" while a
  // run is in progress). By default the process ends with code 0, the run
  // lock released; tests replace it.
  std::function<void()> ZakonczProgram;

  StanPrzebiegu& Przebieg() { return przebieg_; }
  int PelnaSzerokosc() const { return pelnaSzerokosc_; }
  // The text of the progress line.
  std::string TekstLiniiPostepu() const;

  // OknoObliczen / OknoPrzebiegu.
  bool Komunikat(const TrescKomunikatu& k) override;
  void Postep(EtapObliczen etap, double ulamek) override;
  void WlaczEtap(EtapObliczen etap, const std::string& tekst) override;
  void NumerRownania(const std::string& tekst) override;
  void Pasmo(int pasmo) override;
  void WierszeBloku(int wiersze) override;
  void PrzetworzKomunikaty() override;
  // The faulty bars in the list window "Belki" (TFormListaBledow).
  void ListaBelek(const std::vector<std::string>& linie) override;
  void PoczatekObliczen() override;
  void LiniaPostepu(int schemat, int iteracja) override;
  void ZerujPostep(bool tezElementy) override;
  void UkryjIteracje() override;
  void PokazIteracje(int numer, const std::vector<double>& historia) override;
  void KoniecObliczen() override;

 private:
  // Claims the run lock; when a live run holds it, asks "Czy trwają już
  // inne obliczenia?". False when the answer ends the program.
  bool ZajmijBlokade();
  ui::Panel& PanelEtapu(EtapObliczen etap);
  ui::Label& LabelEtapu(EtapObliczen etap);
  void Zakoncz();
  // Removes the editor's undo steps left beside the task when no editor is open.
  void UsunKrokiEdytora();

  // The least time between two turns of the message loop during a run.
  static constexpr std::chrono::milliseconds kOdstepTur{100};

  Solver& s_;
  std::chrono::steady_clock::time_point ostatniaTura_{};
  std::vector<std::string> argumenty_;
  StanPrzebiegu przebieg_;
  bool aktywowany_ = false;
  bool zakonczony_ = false;
  bool bladStartu_ = false;
  bool liczy_ = false;
  int pelnaSzerokosc_ = 0;
  int schemat_ = 1;
  int iteracja_ = 0;
};

// The program: the application, the window, the message loop. Returns the
// exit code.
int UruchomKalder6(int argc, char** argv);

}  // namespace qd6::kalder
