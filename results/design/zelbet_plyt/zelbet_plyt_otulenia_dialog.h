#pragma once
// The cover dialogs of a plate and of a shell, one form with their
// differences as data: the exposure classes and cover allowances of the two
// faces, the member data of the whole element, and the nominal covers of
// the layers computed after every change and written straight into the
// current set.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_pola.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

// c_min,dur (mm) of table 4.4N for exposure x (0 X0 … 10 XS3) of a plate
// set in the cover dialogs: structural class 4, one lower from C30/37 (X0,
// XC1), C35/45 (XC2 … XC4), C40/50 (XD1 … XD3, XS1) or C45/55 (XS2, XS3),
// one lower for slab geometry and for quality control, two higher for 100
// years (kept within 1 … 6).
double OtulinaMinimalnaTrwalosci(const TZbrojenieObszaru& z, int x);
// c_min (mm) of the top (shell: (+)) face and of the bottom ((−)) face
// from the choices stored in the set: max(10, bond term, c_min,dur with the
// allowances; abrasion and an uneven surface on the top only); the bottom
// is 0 on a precast element.
struct TOtulinyMinimalne {
  double Gora = 0, Dol = 0;
};
TOtulinyMinimalne OtulinyMinimalne(const TZbrojenieObszaru& z);
// c_nom of the bottom face: c_min + Δc_dev, at least 10, on a foundation at
// least 75 ("Gruntowe") or 40 ("Betonowe").
double OtulinaNominalnaDolu(const TZbrojenieObszaru& z, double cmin, double dev);
// The covers of the plate cover dialog from the choices stored in the set
// and the deviation allowance `dev` (mm): gX, gY from the top face, dX, dY
// from the bottom face.
void PrzeliczOtuleniaPlyty(TZbrojenieObszaru& z, double dev);

// The names and captions of a face of the plate and shell cover dialogs.
struct TNazwyStronyOtulin {
  const char *Grupa, *Napis;        // the face's group box, its caption
  const char *Etykieta, *Klasy;     // "Klasa ekspozycji" and its list
  const char* Dodatki;              // the allowances' group box
  std::array<const char*, 3> Rdzenie;  // the stems of the allowances' names
  const char* Stal;                 // the steel allowance's caption
};
// What tells the plate's cover dialog from the shell's.
struct TOpisOtulinStron {
  const char *Nazwa, *Tytul;
  TNazwyStronyOtulin Gora, Dol;    // top (+) and bottom (−) faces
  const char* NierownaPowierzchnia;  // the uneven-surface tick's caption
  const char* Okres100Lat;           // the 100-year tick's name
  const char *OtulinaGory, *OtulinaDolu;  // the covers' captions
  // An allowance, the aggregate and the subsoil check the class as the top
  // list does (a plate); otherwise they only recompute (a shell).
  bool DodatkiSprawdzajaKlase;
  // A set without concrete data starts on the 8 mm aggregate (a plate);
  // otherwise the aggregate stays the caller's.
  bool NowyNaKruszywie8;
  // Shown only, also while only the data are read (a plate); otherwise
  // only while the results are looked at.
  bool OdczytDanychBlokuje;
};

// A face: its group with "Klasa ekspozycji" and the allowances.
struct TStronaOtulin {
  TStronaOtulin(ui::WinControl* forma, const TNazwyStronyOtulin& n);
  ui::GroupBox Grupa;
  ui::Label LabelEks;
  ui::ComboBox ComboBoxEks;
  TDodatkiOtulin Dodatki;
};

// The cover dialog of a plate (TFormOtulenia_P) and of a shell
// (TFormOtulenia_O): the exposure classes and allowances of the two faces,
// the member data of the whole element and the covers of the two layer
// pairs computed after every change and written straight into the current
// set; the shell adds its own inputs and results.
class TFormOtuleniaStron : public TFormOtulin {
 public:
  // The top (+) face, its "Opis klas", uneven surface and abrasion.
  TStronaOtulin Gora;
  ui::SpeedButton SpeedButtonOpisKlas{&Gora.Grupa, "SpeedButtonOpisKlas"};
  ui::CheckBox CheckBoxNierPow{&Gora.Grupa, "CheckBoxNierPow"}, CheckBoxScier{&Gora.Grupa, "CheckBoxScier"};
  ui::ComboBox ComboBoxScier{&Gora.Grupa, "ComboBoxScier"};
  ui::Edit EditScier{&Gora.Grupa, "EditScier"};
  // The bottom (−) face and its precast tick.
  TStronaOtulin Dol;
  ui::CheckBox CheckBoxPref{&Dol.Grupa, "CheckBoxPref"};
  // The whole element.
  ui::GroupBox GroupBoxElement{this, "GroupBoxElement"};
  ui::Label LabelDKrusz{&GroupBoxElement, "LabelDKrusz"}, LabelObiekt{&GroupBoxElement, "LabelObiekt"},
      LabelPodloze{&GroupBoxElement, "LabelPodloze"};
  ui::ComboBox ComboBoxDKrusz{&GroupBoxElement, "ComboBoxDKrusz"}, ComboBoxObiekt{&GroupBoxElement, "ComboBoxObiekt"},
      ComboBoxPodloze{&GroupBoxElement, "ComboBoxPodloze"};
  ui::CheckBox CheckBoxPlyta{&GroupBoxElement, "CheckBoxPlyta"}, CheckBoxKontrol{&GroupBoxElement, "CheckBoxKontrol"},
      CheckBox100lat, CheckBoxKontroOdch{&GroupBoxElement, "CheckBoxKontroOdch"};
  ui::Edit EditKontroOdch{&GroupBoxElement, "EditKontroOdch"};
  ui::UpDown UpDownKontroOdch{&GroupBoxElement, "UpDownKontroOdch"};
  ui::Label LabelPrefabrykaty{&GroupBoxElement, "LabelPrefabrykaty"};
  // The "?" of each input.
  ui::SpeedButton SpeedButtonBezp{&Gora.Dodatki.Grupa, "SpeedButtonBezp"},
      SpeedButtonOchSt{&Gora.Dodatki.Grupa, "SpeedButtonOchSt"},
      SpeedButtonOchBet{&Gora.Dodatki.Grupa, "SpeedButtonOchBet"},
      SpeedButtonNierPow{&Gora.Grupa, "SpeedButtonNierPow"}, SpeedButtonScier{&Gora.Grupa, "SpeedButtonScier"},
      SpeedButtonPref{&Dol.Grupa, "SpeedButtonPref"}, SpeedButtonPlyta{&GroupBoxElement, "SpeedButtonPlyta"},
      SpeedButtonKontrol{&GroupBoxElement, "SpeedButtonKontrol"},
      SpeedButton100lat{&GroupBoxElement, "SpeedButton100lat"}, SpeedButtonOdch{&GroupBoxElement, "SpeedButtonOdch"},
      SpeedButtonObiekt{&GroupBoxElement, "SpeedButtonObiekt"};
  // The covers of the top (+) and bottom (−) faces.
  ui::Label LabelGora{this, "LabelGora"}, LabelNomG{this, "LabelNomG"}, LabelDol{this, "LabelDol"},
      LabelNomD{this, "LabelNomD"};
  ui::Edit EditGora{this, "EditGora"}, EditDol{this, "EditDol"};

  void FormActivate() override;
  void PrzeliczOtulenia() override;
  void ButtonOKClick() override;

 protected:
  TFormOtuleniaStron(Wyniki& w, const TOpisOtulinStron& opis);
  // The faces side by side, the whole element under them (a shell's "in
  // the ground" tick below its other ticks), then the rows given.
  void Opisz(std::initializer_list<ui::Item> dolne, ui::CheckBox* grunt = nullptr,
             ui::SpeedButton* pomocGrunt = nullptr);
  // The covers of the layers from the set's choices and Δc_dev `dev` (mm).
  virtual void Oblicz(TZbrojenieObszaru& z, double dev) = 0;
  // What the dialog shows of a stored set besides the shared inputs.
  virtual void Wpisz(TZbrojenieObszaru& z) = 0;
  // The inputs locked while the set is only shown, besides the groups.
  virtual std::vector<ui::Control*> Zablokowane() { return {}; }
  // The top list and the inputs that share its handler: the class check,
  // the bottom face takes the top class, the concrete label, the covers.
  void ZmianaGory();

 private:
  void Zbuduj();
  void Podlacz();
  std::array<PoleDodatku, 6> Dodatki();
  void ObiektZmiana();
  double PobierzWybory(TZbrojenieObszaru& z);
  void WpiszWybory(const TZbrojenieObszaru& z);
  const TOpisOtulinStron& opis_;
};

// "Otulenia dla płyty (PN-EN 1992-1-1:2008)": the covers of the four layers
// of a plate.
class TFormOtulenia_P final : public TFormOtuleniaStron {
 public:
  explicit TFormOtulenia_P(Wyniki& w);

 private:
  void Oblicz(TZbrojenieObszaru& z, double dev) override;
  void Wpisz(TZbrojenieObszaru&) override {}
};

// The cover dialog at the given place, shown modally; the modal result.
int PokazOtuleniaPlyty(Wyniki& w, int lewo, int gora);

}  // namespace qd6::wyniki
