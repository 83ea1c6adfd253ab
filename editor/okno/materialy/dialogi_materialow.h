#pragma once
// The material dialogs of the editor: concrete (" Beton"), steel ("Stal"),
// timber (" Drewno"), other material and soil ("Materiał"), and the replace
// dialog ("Zamiana materiałów"). Each fills its fields from the class tables
// of editor/materialy, and on OK builds the record in Wynik (with Dodaj:
// added as a new material, otherwise written over the current one); values
// the editor cannot use are refused with the system's message and the dialog
// stays open.
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/materialy/materialy.h"
#include "ui/formularz.h"
#include "ui/opis_formularza.h"
#include "ui/kontrolki.h"
#include "ui/plotna.h"

namespace qd6::edytor {

struct Edytor;

// The add and replace options every material dialog shows under its values.
class OpcjeZapisu {
 public:
  OpcjeZapisu(ui::Form& f, const std::string& zamien);
  ui::Panel Panel2;
  ui::RadioButton RadioButtonNowy;
  ui::RadioButton RadioButtonStary;
  // Shown and checked by the material count and the model's elements: none
  // for the first material, add and replace for the second, add only after.
  void Ustaw(const Edytor& e);
  // The soil's options: add offered whenever materials exist, replace with
  // one material, neither in view mode; the choice holds in edit mode too.
  void UstawDlaGruntu(const Edytor& e);
  bool Gruntu() const { return gruntu_; }
  // Add: the soil's "Dodaj nowy" alone; the others add unless replacing is
  // offered and chosen.
  bool Dodaj() const {
    if (gruntu_) return RadioButtonNowy.Checked();
    return !RadioButtonStary.Visible() || !RadioButtonStary.Checked();
  }

 private:
  bool gruntu_ = false;
};

// View mode of a material dialog (the material list and the read-out): the
// fields read-only on yellow, no add and replace options, "Anuluj" only
// while more materials follow, the caption with the material's number.
// Without "Dodaj nowy materiał" its panel goes and gives its room up; the
// rows below move up.
void BezOpcjiZapisu(OpcjeZapisu& o);
void UstawPodglad(ui::Form& f, const Edytor& e, OpcjeZapisu& o, ui::SpeedButton& anuluj, const std::string& tytul,
                  std::initializer_list<ui::Edit*> pola);
// The result of OK in view mode: OK in the list, abort in a read-out, so that
// a read-out never changes a material.
int WynikPodgladu(const Edytor& e);

// What every material dialog has: the add and replace options, OK and
// "Anuluj", the record built on OK and whether it is added.
class DialogMaterialu : public ui::Form {
 public:
  DialogMaterialu(Edytor& e, const std::string& klasa, const std::string& zamien);
  OpcjeZapisu Opcje;
  ui::Button ButtonOK;
  ui::SpeedButton SpeedButtonAnuluj;
  ui::SpeedButton SpeedButtonHelp;
  TMaterial Wynik{};
  bool Dodaj = true;
  // "[R]ysuj", shown when a material is only shown or read out: the sketch
  // printed or saved through `Rysuj`, which the window sets.
  ui::SpeedButton SpeedButtonRysuj;
  std::function<void()> Rysuj;
  // Keys typed on OK other than Backspace (which shows the hint): the main
  // window's key table, set by the window.
  std::function<void(ui::KeyChar&)> Skroty;

 protected:
  Edytor& e_;
  // "[R]ysuj", hidden until a view or a read-out shows it; the
  // focus goes back to OK after the picture.
  void PrzyciskRysuj();
  // OK's keys: Backspace is the "?", every other key the main window's.
  void KlawiszeOK();
  // The end of the layout: "[R]ysuj" shown in a view or a read-out (the
  // dialog wide enough for it), the dialog without the add panel shorter.
  void Rozmiesc();
  // The dialog laid out from its description: `lewa` at the left (the bar
  // axes' picture), beside it the dialog's own items, the add panel, the
  // Enter label (`pod`, with what stands by it) and the row of OK, "?", "Anuluj" and "[R]ysuj". Hidden, the
  // add panel and "[R]ysuj" give their room up.
  void Opisz(const ui::Item& lewa, std::vector<ui::Item> tresc, const ui::Item& pod);
  // The same without a picture.
  void Opisz(std::vector<ui::Item> tresc, const ui::Item& pod);
  // OK in view mode closes with the view's result (true: nothing more to do).
  bool ZamknijPodglad();
 private:
  ui::Column Kolumna(std::vector<ui::Item> tresc, const ui::Item& pod);
 protected:
  // Checks m's values and closes with OK; a bad value keeps the dialog open.
  void Zatwierdz(const TMaterial& m);
};

// "Układ wsp.w prętach": the bar axes of the PN-B codes and of EN, one
// picture shown by the convention; in bar models and shells with bars only,
// where the rest of the dialog stands to the right of it.
class ObrazOsiPretow {
 public:
  explicit ObrazOsiPretow(ui::Form* f);
  ui::Label LabelWsp;
  ui::PaintBox SpeedButton_B;
  ui::PaintBox SpeedButton_EN;
  // Shown or not by the model (without the bars' axes the label and the
  // pictures give their room up).
  void Rozmiesc(const Edytor& e);
  // The label over the picture and the two pictures sharing one place, for a
  // described dialog; each gives its room up while hidden.
  ui::Item Opis();
  // The picture of the EN convention (en) or of the PN-B one.
  void Pokaz(bool en);
};

class TFormBeton : public DialogMaterialu, public ObrazOsiPretow {
 public:
  explicit TFormBeton(Edytor& e);
  ui::GroupBox GroupBoxNorma;
  ui::RadioButton RadioButtonEN;
  ui::RadioButton RadioButton02;
  ui::RadioButton RadioButton99;
  ui::RadioButton RadioButton84;
  ui::RadioButton RadioButtonMost;
  ui::RadioButton RadioButtonL;
  ui::ComboBox ComboBoxGat;
  ui::Edit EditGat;  // the class of a material only shown
  ui::Label LabelKrusz;
  ui::ComboBox ComboBoxKrusz;
  ui::GroupBox GroupBoxWlasnosci;
  ui::Label LabelE, LabelNi, LabelG, LabelAl;
  ui::Edit EditE;
  ui::Edit EditNi;
  ui::ComboBox ComboBoxNi;
  ui::Edit EditG;
  ui::Edit EditAl;
  ui::Label LabelEnter;

 private:
  NormaBetonu norma_ = NormaBetonu::EN;
  void ZakonczPole(ui::Edit& pole, double v, int precyzja, const char* jednostka);
  ui::RadioButton* Przycisk(NormaBetonu n);
  void WybierzNorme(NormaBetonu n);
  void ZmianaKlasy();
  void UstawWlasnosci();
  int Klasa() const;  // 1-based; beyond the list for "Inny"
  void ButtonOKClick();
};

class TFormStal : public DialogMaterialu, public ObrazOsiPretow {
 public:
  explicit TFormStal(Edytor& e);
  ui::RadioButton RadioButtonEN;
  ui::RadioButton RadioButtonB;
  ui::RadioButton RadioButtonIn;
  ui::GroupBox GroupBoxWlasnosci;
  ui::Label LabelE, LabelNi, LabelG, LabelAl, LabelPlast;
  ui::Edit EditE;
  ui::Edit EditNi;
  ui::Edit EditG;
  ui::Edit EditAl;
  ui::Edit EditPlast;
  ui::Label LabelEnter;

 private:
  void WybierzNorme(NormaStali n);
  void ButtonOKClick();
};

class TFormDrewno : public DialogMaterialu, public ObrazOsiPretow {
 public:
  explicit TFormDrewno(Edytor& e);
  ui::ComboBox ComboBoxGat;
  ui::Edit EditGat;  // the class of a material only shown
  ui::GroupBox GroupBoxNorma;
  ui::RadioButton RadioButtonEN;
  ui::RadioButton RadioButtonENG;
  ui::RadioButton RadioButtonLite;
  ui::RadioButton RadioButtonKlej;
  ui::Label LabelDrewno;
  ui::GroupBox GroupBoxWlasnosci;
  ui::Label LabelE, LabelG, LabelCiezar, LabelAl;
  ui::Edit EditE;
  ui::Edit EditG;
  ui::Edit EditCW;
  ui::Edit EditAl;
  ui::Panel PanelGestosc;
  ui::RadioButton RadioButtonChar;
  ui::RadioButton RadioButtonSred;
  // The density the unit weight was taken from ("charakterystyczny" or
  // "średni"), shown in place of its radios when an EN timber is only shown.
  ui::Label LabelCW;
  ui::Label LabelEnter;

 private:
  NormaDrewna norma_ = NormaDrewna::EN338;
  void WybierzNorme(NormaDrewna n);
  void ZmianaKlasy();
  void WartosciDrewna();
  void ButtonOKClick();
};

// The other material (grunt = false) and the soil (grunt = true): one layout,
// the soil with the friction angle and the cohesion in place of the plastic
// limit.
class TFormMatInny : public DialogMaterialu {
 public:
  TFormMatInny(Edytor& e, bool grunt = false);
  ui::Label LabelOpis, LabelE, LabelNi, LabelGa, LabelAl, LabelPlast, LabelFi, LabelC;
  ui::Edit EditOpis;
  ui::Edit EditE;
  ui::Edit EditNi;
  ui::Edit EditGa;
  ui::Edit EditAl;
  ui::Edit EditPlast;
  ui::Edit EditFi;
  ui::Edit EditC;
  // "Dla usuwanych elementów": the values of a near-void material for
  // elements removed in some load cases; its "?".
  ui::CheckBox CheckBoxUsun;
  ui::SpeedButton SpeedButtonUsun;
  // "Z" beside the description (shown while it is not empty), "Dodaj do
  // bazy" (the values as an entry of the material base) and the Enter
  // prompt of the value fields.
  ui::SpeedButton SpeedButton1;
  ui::SpeedButton SpeedButtonBaza;
  ui::Label LabelEnter;

 private:
  bool grunt_;
  bool KatTarciaDobry();
  void PolaWartosci();
  void DodajDoBazy();
  void ButtonOKClick();
};

class TFormMatGrunt : public TFormMatInny {
 public:
  explicit TFormMatGrunt(Edytor& e) : TFormMatInny(e, true) {}
};

// Two lists of the same numbered items: the one to replace on the left, its
// replacement on the right; "Usuń zbędne dane" deletes what is left unused.
// The right list holds the same rows unless the caller gives its own (a
// last row for a new item, or rows that cannot be a replacement).
class TFormZamien : public ui::Form {
 public:
  TFormZamien(Edytor& e, const std::string& etykieta, const std::vector<std::string>& wiersze,
              const std::vector<std::string>& wierszeZamiany = {});
  ui::Label Label2;
  ui::Label Label3;
  ui::ListBox ListBoxMat;
  ui::ListBox ListBoxZam;
  ui::CheckBox CheckBoxUsun;
  // "Wszystkie schematy": shown only by the replacement of load types.
  ui::CheckBox CheckBoxWszystkie;
  ui::Bevel Bevel1;
  ui::Panel PanelPrzyciskow;
  ui::Button ButtonOK;
  ui::SpeedButton SpeedButtonAnuluj;
  ui::SpeedButton SpeedButtonHelp;
  // The kinds of the support types of the rows ("Podporę" only): a wall
  // (kind 4 or 41) is replaced only by a wall, any other type by no wall.
  std::vector<std::uint8_t> RodzajeWierszyZamiany;

 private:
  void ButtonOKClick();
  // The prompter and help keyword of the list replaced; empty for none.
  std::string Haslo() const;
  // The dialog laid out with its lists sized to their rows.
  void Rozmiesc();
  Edytor& e_;
};

}  // namespace qd6::edytor
