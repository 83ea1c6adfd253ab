#pragma once
// "Osłabienie otworami na łączniki": the weakening of a member in tension
// by the holes of its fasteners, as a percentage of its section, from the
// holes described in the flanges and in the web (diameter, rows, and the
// spacing of staggered holes): the section less what the holes take, the
// parts without holes kept whole. Opened by "Oblicz" of the member design
// dialog, which shows the result.
#include <cstdint>
#include <initializer_list>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

// Re and Rm (MPa) of a grade of the PN-B list for a holed part t mm thick;
// false (and "Brak danych materiałowych") when the grade or the thickness
// has no data.
bool DaneMaterialoweOtworow(const Wyniki& w, int gatunek, double t, double& Re, double& Rm);

class TFormOtwory : public ui::Form {
 public:
  ui::Label LabelPasy{this, "LabelPasy"};
  ui::SpeedButton SpeedButtonPas1{this, "SpeedButtonPas1"};
  ui::SpeedButton SpeedButtonPas2{this, "SpeedButtonPas2"};
  ui::Label LabelFiPas{this, "LabelFiPas"};
  ui::Edit EditFiPas{this, "EditFiPas"};
  ui::UpDown UpDownFiPas{this, "UpDownFiPas"};
  ui::Label LabelLiczbaPas{this, "LabelLiczbaPas"};
  ui::Edit EditLiczbaPas{this, "EditLiczbaPas"};
  ui::UpDown UpDownLiczbaPas{this, "UpDownLiczbaPas"};
  ui::Label LabelAPas{this, "LabelAPas"};
  ui::Edit EditAPas{this, "EditAPas"};
  ui::UpDown UpDownAPas{this, "UpDownAPas"};
  ui::Label LabelStojka{this, "LabelStojka"};
  ui::SpeedButton SpeedButtonSrod1{this, "SpeedButtonSrod1"};
  ui::SpeedButton SpeedButtonSrod2{this, "SpeedButtonSrod2"};
  ui::Label LabelFiStojka{this, "LabelFiStojka"};
  ui::Edit EditFiStojka{this, "EditFiStojka"};
  ui::UpDown UpDownFiStojka{this, "UpDownFiStojka"};
  ui::Label LabelLiczbaStojka{this, "LabelLiczbaStojka"};
  ui::Edit EditLiczbaStojka{this, "EditLiczbaStojka"};
  ui::UpDown UpDownLiczbaStojka{this, "UpDownLiczbaStojka"};
  ui::Label LabelAStojka{this, "LabelAStojka"};
  ui::Edit EditAStojka{this, "EditAStojka"};
  ui::UpDown UpDownAStojka{this, "UpDownAStojka"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // `gatunek`: the PN-B grade of the member's first bar (the material data
  // of the PN-B code).
  TFormOtwory(Wyniki& w, int gatunek);
  void FormActivate();
  void ButtonOKClick();

  // What the holes of one group leave of its parts (mm², all the parts of
  // the shape that hold them together): the gross area, the net area at
  // the holes and the factor ψ the net area counts by (1 under the EN code;
  // 0.8 Rm / Re under the Polish code, 0 for a web without material data).
  struct CzescOtworow {
    bool Uzyta = false;
    double Brutto = 0, Netto = 0, Psi = 1;
  };

 private:
  // One of the two groups of holes: its free width, its pairing (2 when the
  // flange holes come in symmetric pairs) and its controls.
  struct Grupa {
    ui::SpeedButton& wLinii;
    ui::SpeedButton& przestawione;
    ui::Label &lFi, &lLiczba, &lA;
    ui::Edit &fi, &liczba, &a;
    ui::UpDown &uFi, &uLiczba, &uA;
    bool pas;
  };
  double Szerokosc(const Grupa& g) const;
  int Parowanie(const Grupa& g) const;
  void Podlacz(Grupa& g);
  void Dostepnosc(const Grupa& g);
  void OgraniczSrednice(const Grupa& g, double fi);
  void OgraniczLiczbe(const Grupa& g, int n);
  void PoprawRozstaw(const Grupa& g);
  void DomyslneGrupy(const Grupa& g);
  // The areas of the group's parts (none used when neither button is
  // down); false after an input error (its messages shown).
  bool PoleNetto(const Grupa& g, CzescOtworow& c);
  Wyniki& w_;
  int gatunek_;
  bool aktywowany_ = false;
  Grupa pasy_, srodnik_;
};

}  // namespace qd6::wyniki
