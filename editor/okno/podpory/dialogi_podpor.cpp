#include "editor/okno/podpory/dialogi_podpor.h"
#include "common/liczby_pola.h"

#include "editor/okno/podpory/klasy_betonu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <functional>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/podpory/katalog_muru.h"
#include "editor/okno/podpory/dialog_muru.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/okno/podpory/nastepny_typ.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* const kOsieDialogiPodpor[6] = {"osi  X", "osi  Y", "osi  Z", "osi  X", "osi  Y", "osi  Z"};

// The outline box of the column and wall dialogs follows the sketch's
// outlines and switches them; a shell whose preset has no member under it
// starts with them on.
void Zarys(ui::CheckBox& pole, Edytor& e, const char* napis, bool wlacz) {
  pole.SetCaption(napis);
  if (wlacz && !e.Rysunek.PokazZarysSlupow) {
    e.Rysunek.PokazZarysSlupow = true;
    if (e.Podpory.PoZmianieZarysow) e.Podpory.PoZmianieZarysow();
  }
  pole.SetChecked(e.Rysunek.PokazZarysSlupow);
  pole.OnClick = [&pole, &e](ui::Component*) {
    e.Rysunek.PokazZarysSlupow = pole.Checked();
    if (e.Podpory.PoZmianieZarysow) e.Podpory.PoZmianieZarysow();
  };
}

void PrzyciskiDialogiPodpor(ui::Form& f, ui::Button& ok, ui::SpeedButton& anuluj) {
  ok.SetCaption("OK");
  ok.SetHint("Przyjęcie danych i wybór węzłów");
  EnterKonczyPola(f, ok);
  anuluj.SetCaption("Anuluj");
  anuluj.SetHint("Zamykanie okna bez dalszych działań");
  anuluj.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrAbort); };
  f.SetColor(KolorTlaOkien());
}

// The description row: "Z" clears the description and is shown while it
// holds text; "?" shows the advice of the dialog's keyword and hands the
// focus to OK. As the dialog first opens: with `sufler` the prompter text
// of the keyword, then the focus on OK where the settings ask for it, else
// on the description.
void OpisDialogiPodpor(ui::Form& f, ui::Label& l, ui::Edit& e, ui::SpeedButton& zeruj, ui::SpeedButton& pomoc, ui::Button& ok,
          const Edytor& edytor, const char* haslo, bool sufler) {
  WierszOpisu(l, e, zeruj, ok);
  e.SetHint("Słowny opis podpory");
  pomoc.SetCaption("?");
  pomoc.SetHint("Porada");
  PodlaczPorade(edytor, pomoc, ok, haslo);
  OtwarcieDialogu(edytor, f, sufler ? haslo : "", ok, e);
}

std::string WartoscDialogiPodpor(const Edytor& e, double v, const char* jednostka) { return FormatujPole(e.Liczby, 0, 4, 2, v) + jednostka; }

// A check box for each component; the "Z" buttons invert the shown ones of
// their group.
void Odwroc(std::initializer_list<ui::CheckBox*> pola) {
  for (ui::CheckBox* c : pola)
    if (c->Visible()) c->SetChecked(!c->Checked());
}

// Show mode: the description is the type's name and the values are shown
// in yellow and cannot be changed. The caption carries the type's number of
// the count; the footing keeps its caption and has nothing to cancel.
void TrybPokazu(ui::Form& f, ui::Edit& opis, ui::SpeedButton& anuluj, const Edytor& e,
                std::initializer_list<ui::Control*> wartosci, bool fundament = false) {
  const std::int64_t n = e.zadanie.Pliki.TYP.LiczbaRekordow();
  if (!fundament) f.SetCaption(std::to_string(e.NumerTypuPodpory) + "/" + std::to_string(n) + "." + f.Caption());
  opis.SetText(e.BiezacyTypPodpory.Nazwa.Tekst());
  anuluj.SetVisible(!fundament);
  for (ui::Control* c : wartosci) {
    c->SetColor(ui::clYellow);
    c->SetEnabled(false);
  }
}

// A label and its field, one row of the member's values: the label's
// caption and the field's hint.
struct Wiersz {
  ui::Label* l;
  ui::Edit* p;
  const char* napis;
  const char* podpowiedz;
};
void WierszeDialogiPodpor(std::initializer_list<Wiersz> w) {
  for (const Wiersz& r : w) {
    r.l->SetCaption(r.napis);
    if (*r.podpowiedz) r.p->SetHint(r.podpowiedz);
  }
}

// The class list of the member under the plate: the concrete classes of the
// editor's design code, "Inny" and the masonry item (`mur`). A class gives
// its modulus; masonry starts at 6000 MPa; "Inny" leaves the field to the
// user.
void ListaKlas(ui::ComboBox& lista, const Edytor& e, const char* mur = nullptr) {
  lista.Style = ui::csDropDownList;
  if (e.Beton.BetonWgEN)
    for (const char* k : kKlasyEN) lista.Items().Add(k);
  else
    for (const char* k : kKlasyPN) lista.Items().Add(k);
  lista.Items().Add("Inny");
  if (mur) lista.Items().Add(mur);
}
// The task's concrete: the first material of .MAT given by a concrete
// design code (16 PN-EN 1992-1-1, 11 to 13 the Polish codes); zero when
// there is none.
TMaterial MaterialOdniesienia(const Edytor& e) {
  std::vector<TMaterial> m;
  if (e.zadanie.Pliki.MAT.Istnieje()) static_cast<void>(CzytajRekordy(e.zadanie.Pliki.MAT, m));  // read only: a damaged file gives its whole records
  for (const TMaterial& r : m)
    if (BetonBudowlany(r.Rodzaj)) return r;
  return TMaterial{};
}

// The column and wall dialogs offer the classes of the task's concrete: its
// code sets the design-code flag for the dialog's life; without a concrete
// material the code the type was stored with does (none leaves the flag).
void NormaBetonuZadania(Edytor& e, const TMaterial& odniesienie, const TTypPodpory& preset) {
  if (BetonBudowlany(odniesienie.Rodzaj)) {
    e.Beton.BetonWgEN = odniesienie.Rodzaj == TRodzajMaterialu::BetonEN;
    return;
  }
  if (e.zadanie.Pliki.MAT.LiczbaRekordow() == 0 && preset.NormaBetonu != 0) e.Beton.BetonWgEN = preset.NormaBetonu == 2;
}

// The modulus a new member above the plate starts from: the task's
// concrete's, without one that of C25/30 (B30).
double ModulOdniesienia(const Edytor& e, const TMaterial& odniesienie) {
  return BetonBudowlany(odniesienie.Rodzaj) && odniesienie.E > 0 ? odniesienie.E : ModulSprezystosciBetonu(e, 4);
}

// A value that a stiffness divides by or multiplies with must be given: a
// zero (or a negative value, which no field can take) is refused with its
// message, the field gets its usual value back and keeps the focus.
struct Kontrola {
  bool dotyczy;
  ui::Edit* pole;
  const char* tekst;
  const char* domyslna;
};
bool Sprawdz(const Edytor& e, std::initializer_list<Kontrola> k) {
  for (const Kontrola& r : k)
    if (r.dotyczy && TekstNaLiczbe(e.Liczby, r.pole->Text()) <= 0) {
      KomunikatEdytora(e, "BŁĄD", r.tekst, "", "OK");
      r.pole->SetText(r.domyslna);
      r.pole->SetFocus();
      return false;
    }
  return true;
}

// Pieces of the description codes: a length in centimetres, a class without
// its "/", and a hinge as 0 (hinged) or 1.
std::string Cm(const Edytor& e, const ui::Edit& p) { return FormatujLiczbe(e.Liczby, 0, TekstNaLiczbe(e.Liczby, p.Text()) * 100); }
std::string KlasaKodu(const ui::ComboBox& lista) {
  std::string k = lista.Text();
  if (const auto i = k.find('/'); i != std::string::npos) k.erase(i, 1);
  return k;
}
const char* PrzegubDialogiPodpor(const ui::CheckBox& c) { return c.Checked() ? "0" : "1"; }

// The frame's "Rysuj", shown in show mode only: the picture of the sketch
// (`rysuj`, the main window's "[R]ysuj"), then the focus on OK where
// `fokus`. The keys on OK: Backspace is the "?" where `pomocKlawiszem`,
// every other key goes to the main window's shortcuts.
void RysujIKlawisze(const Edytor& e, ui::SpeedButton& przycisk, const std::function<void()>& rysuj, ui::Button& ok,
                    ui::SpeedButton& pomoc, bool pokaz, bool pomocKlawiszem, bool fokus) {
  przycisk.SetCaption("Rysuj");
  przycisk.SetVisible(pokaz);
  przycisk.OnClick = [&rysuj, &ok, fokus](ui::Component*) {
    if (rysuj) rysuj();
    if (fokus) ok.SetFocus();
  };
  if (pomocKlawiszem) KlawiszeNaOK(e, ok, pomoc);
  else KlawiszeOKDoOkna(e, ok);
}

// A lower member of masonry is hinged at both ends: its two hinge boxes
// ticked and fixed; a member of concrete has them free and unticked.
void PrzegubyMuru(ui::CheckBox& gora, ui::CheckBox& dol, bool mur) {
  for (ui::CheckBox* b : {&gora, &dol}) {
    b->SetChecked(mur);
    b->SetEnabled(!mur);
  }
}

// The transfer slabs' group of the column and wall dialogs: the stiffness
// reduction under its two-line label, a stored member's (kept where a type
// without a footing keeps it) or 1,0, and the outline box `napis`.
void StropyTransferowe(Edytor& e, ui::GroupBox& g, ui::Label& l1, ui::Label& l2, ui::Edit& red, ui::CheckBox& zarys,
                       const char* napis, bool wlaczZarys, const TTypPodpory* preset) {
  g.SetCaption(" Stropy transferowe ");
  l1.SetCaption("Redukcja");
  l2.SetCaption("sztywności");
  red.SetText(preset && preset->ModulC == 0 && preset->FundamentX > 0 ? FormatujLiczbe(e.Liczby, 2, preset->FundamentX)
                                                                        : "1,0");
  Zarys(zarys, e, napis, wlaczZarys);
}

// The description row of the kind dialogs: "Opis", its field, "Z" and "?".
ui::Row WierszOpisuPodpory(ui::Label& napis, ui::Edit& opis, ui::SpeedButton& zeruj, ui::SpeedButton& pomoc) {
  return ui::Row{&napis, ui::Chars(opis, 22), &zeruj, &pomoc};
}

// The buttons of the smaller kind dialogs at the left: OK, "Anuluj", the
// next-type arrows and "Rysuj", each keeping its place while hidden.
ui::Row PrzyciskiPodpory(ui::Button& ok, ui::SpeedButton& anuluj, ui::UpDown& nastepny, ui::SpeedButton& rysuj) {
  return ui::Row{&ok, &anuluj, &nastepny, &rysuj};
}

// A field of a member's group with its arrows under its label.
ui::Item PoleZNapisem(ui::Label& napis, ui::Edit& pole, ui::UpDown& strzalki) {
  return ui::Column{&napis, ui::Spin(pole, strzalki, 10)}.Gap(0);
}

// The transfer slabs' group: the reduction under its two-line label and the
// outline box beside it.
ui::Group GrupaStropow(ui::GroupBox& g, ui::Label& l1, ui::Label& l2, ui::Edit& red, ui::UpDown& s, ui::CheckBox& zarys) {
  return ui::Group(g, ui::Row{ui::Column{&l1, &l2}.Gap(0), ui::Spin(red, s, 10), &zarys});
}

// The frame of the column and wall dialogs, laid out from its description:
// the description row, then the left bevel round the member's groups and
// the right one round the sketch and the buttons, side by side to one
// bottom. The groups stand 4 pixels apart from 4 pixels inside the left
// bevel, the last reaching its bottom; OK's bottom is the bevels' bottom,
// and the rows of `rzedy` (from the top) stand above it, a row with no
// shown control taking no room; should they not fit under the sketch the
// bevels reach further down. The window is 40 pixels taller than the
// bevels' bottom in the outer height of a dialog whose caption bar and
// frame take 28 of them: its client area ends 12 pixels below.
void OpiszRamke(ui::Form& f, ui::Label& napis, ui::Edit& opis, ui::SpeedButton& zeruj, ui::SpeedButton& pomoc,
                ui::Bevel& lewa, ui::Bevel& prawa, ui::PaintBox& szkic, const ui::Arrangement& grupy,
                std::initializer_list<ui::Item> rzedy) {
  lewa.Shape = prawa.Shape = ui::bsFrame;
  const ui::Item ramkaLewa = ui::Stack{
      ui::Item(&lewa).Fill().Grow(),
      ui::Row{ui::Space(0, 0), ui::Column{ui::Space(0, 0), grupy}.Gap(4), ui::Space(0, 0)}.Gap(4)};
  const ui::Item ramkaPrawa = ui::Stack{
      ui::Item(&prawa).Fill().Grow(),
      ui::Row{ui::Space(0, 0),
              ui::Column{ui::Space(0, 4), ui::Row{ui::Stretch(), ui::Fixed(szkic, 100, 140), ui::Stretch()},
                         ui::Stretch(), ui::Column(rzedy).Gap(4)}
                  .Gap(4),
              ui::Space(0, 0)}
          .Gap(6)};
  ui::Describe(f, ui::Column{WierszOpisuPodpory(napis, opis, zeruj, pomoc), ui::Row{ramkaLewa, ramkaPrawa}.Gap(4),
                             ui::Space(0, 0)}
                      .Gap(4));
}

}  // namespace

int KlasaWgModulu(const Edytor& e, double modul, bool mur) {
  const int klasy = static_cast<int>(e.Beton.BetonWgEN ? std::size(kKlasyEN) : std::size(kKlasyPN));
  // Within 1 MPa; a support of an older task carries the modulus its class
  // had then.
  const int k = KlasaBetonuZModulu(e, modul, 1 - 1e-9);
  if (k > 0) return k - 1;
  return mur ? klasy + 1 : klasy;
}

// --- Podpora sztywna ---------------------------------------------------------

TFormSztywna::TFormSztywna(Edytor& e, bool pokaz) : Form("TFormSztywna"), e_(e) {
  SetCaption("Podpora sztywna");
  SetBorderStyle(ui::bsDialog);
  // The prompter opens with the dialog, not in show mode.
  OpisDialogiPodpor(*this, LabelOpis, EditOpis, SpeedButton1, SpeedButtonHelp, ButtonOK, e, "Podpory/Sztywne", !pokaz);
  LabelPodp.SetCaption("w kierunku");
  Label2.SetCaption("wokół");
  ui::CheckBox* pola[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXX, &CheckBoxYY, &CheckBoxZZ};
  const Skladowe oferta = SkladoweSztywnej(e.TypModelu(), e.Naglowek().TylkoTarcza != 0);
  for (int k = 0; k < 6; ++k) {
    pola[k]->SetCaption(kOsieDialogiPodpor[k]);
    pola[k]->SetChecked(e.BiezacyTypPodpory.Stopnie[k] != 0);
    pola[k]->SetVisible(oferta[k]);
    pola[k]->SetHint(std::string(k < 3 ? "Składowa liniowa w kierunku osi " : "Utwierdzenie wokół osi ") + "XYZ"[k % 3]);
  }
  if (e.TypModelu() == OsiowaSymetria) {
    CheckBoxX.SetCaption("Promień");
    CheckBoxY.SetCaption("Poosiowo");
  }
  Label2.SetVisible(oferta[3] || oferta[4] || oferta[5]);
  SpeedButtonPdp.SetCaption("Z");
  SpeedButtonPdp.SetHint("Zmian ustaleń");
  SpeedButtonPdp.OnClick = [this](ui::Component*) {
    Odwroc({&CheckBoxX, &CheckBoxY, &CheckBoxZ});
    ButtonOK.SetFocus();
  };
  SpeedButtonUtw.SetCaption("Z");
  SpeedButtonUtw.SetHint("Zmiana ustaleń");
  SpeedButtonUtw.SetVisible(Label2.Visible());
  SpeedButtonUtw.OnClick = [this](ui::Component*) {
    Odwroc({&CheckBoxXX, &CheckBoxYY, &CheckBoxZZ});
    ButtonOK.SetFocus();
  };
  // Every box hands the focus back to OK.
  for (ui::CheckBox* c : {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXX, &CheckBoxYY, &CheckBoxZZ, &CheckBoxDodaj})
    c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxDodaj.SetCaption("Dodaj do istniejącej podpory");
  CheckBoxDodaj.SetEnabled(e.Naglowek().LiczbaPodpor > 0);
  PrzyciskiDialogiPodpor(*this, ButtonOK, SpeedButtonAnuluj);
  PodlaczNastepnyTyp(*this, UpDownNext, e, nastepny_, "Następny typ podpory");
  RysujIKlawisze(e, SpeedButtonRysuj, Rysuj, ButtonOK, SpeedButtonHelp, pokaz, true, false);
  if (pokaz) {
    CheckBoxDodaj.SetVisible(false);
    SpeedButtonPdp.SetVisible(false);
    SpeedButtonUtw.SetVisible(false);
    TrybPokazu(*this, EditOpis, SpeedButtonAnuluj, e,
               {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXX, &CheckBoxYY, &CheckBoxZZ});
  }
  // The components in two columns, each with its "Z"; "Dodaj do istniejącej
  // podpory" only in define mode, the buttons moving up without it.
  ui::Describe(*this, {WierszOpisuPodpory(LabelOpis, EditOpis, SpeedButton1, SpeedButtonHelp),
                       ui::Grid(2, {&LabelPodp, &Label2, &CheckBoxX, &CheckBoxXX, &CheckBoxY, &CheckBoxYY, &CheckBoxZ,
                                    &CheckBoxZZ, &SpeedButtonPdp, &SpeedButtonUtw})
                           .Gap(4),
                       ui::Item(&CheckBoxDodaj).Collapse(),
                       PrzyciskiPodpory(ButtonOK, SpeedButtonAnuluj, UpDownNext, SpeedButtonRysuj)});
  ButtonOK.OnClick = [this](ui::Component*) {
    e_.Podpory.DodajDoPodpory = CheckBoxDodaj.Checked();
    KoniecPrzegladaniaPrzyOK(e_);
    SetModalResult(ui::mrOk);
  };
}

TFormSztywna::~TFormSztywna() { KoniecPrzegladaniaPrzyZamknieciu(e_, nastepny_); }

TTypPodpory TFormSztywna::Typ() const {
  TTypPodpory t{};
  t.Nazwa.Ustaw(EditOpis.Text());
  t.Rodzaj = kPodporaSztywna;
  const ui::CheckBox* pola[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXX, &CheckBoxYY, &CheckBoxZZ};
  for (int k = 0; k < 6; ++k) t.Stopnie[k] = pola[k]->Visible() && pola[k]->Checked() ? 1 : 0;
  return t;
}

// --- Fundament jako podpora --------------------------------------------------

TFormFund::TFormFund(Edytor& e, bool pokaz) : Form("TFormFund"), e_(e) {
  SetCaption("Fundament jako podpora");
  SetBorderStyle(ui::bsDialog);
  // The prompter opens with the dialog, not in show mode.
  OpisDialogiPodpor(*this, LabelOpis, EditOpis, SpeedButton1, SpeedButtonHelp, ButtonOK, e, "Podpory/Fundament", !pokaz);
  Label1.SetCaption("Podłoże");
  Label2.SetCaption("Winklera");
  const PoleDialogu pola[4] = {{&LabelC, &EditC, &UpDownC, "o module C", "10 MPa/m", "Moduł sztywności podłoża"},
                               {&LabelX, &EditX, &UpDownX, "Wymiar X", "1 m", "Wymiar fundamentu"},
                               {&LabelY, &EditY, &UpDownY, "Wymiar Y", "1 m", "Wymiar fundamentu"},
                               {&LabelZ, &EditZ, &UpDownZ, "Wymiar Z", "1 m", "Wymiar fundamentu"}};
  for (const PoleDialogu& p : pola) p.UstawTeksty();
  // Enter: 0 becomes 10 MPa/m or 1 m, the unit written once; the arrows
  // step by 10 MPa/m and 0,5 m, never below one step.
  PoleLiczbowe(e_, EditC, UpDownC, LabelEnter, ButtonOK, false, 10, [](double v) { return v < 10 ? 10.0 : v; },
               [this](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + " MPa/m"; },
               [this](ui::Edit& p) {
                 double v = TekstNaLiczbe(e_.Liczby, p.Text());
                 if (v == 0) v = 10;
                 p.SetText(WartoscDialogiPodpor(e_, v, " MPa/m"));
               });
  for (ui::Edit* pole : {&EditX, &EditY, &EditZ}) {
    ui::UpDown& strzalki = pole == &EditX ? UpDownX : pole == &EditY ? UpDownY : UpDownZ;
    PoleLiczbowe(e_, *pole, strzalki, LabelEnter, ButtonOK, false, 0.5, [](double v) { return v < 0.5 ? 0.5 : v; },
                 [this](double v) { return WartoscDialogiPodpor(e_, v, " m"); },
                 [this](ui::Edit& p) {
                   double v = TekstNaLiczbe(e_.Liczby, p.Text());
                   if (v == 0) v = 1;
                   p.SetText(WartoscDialogiPodpor(e_, v, " m"));
                 });
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  PrzyciskiDialogiPodpor(*this, ButtonOK, SpeedButtonAnuluj);
  ButtonOK.SetHint("Zamykanie okna i przejście do wyboru węzłów");
  // The subgrade's two-line caption over its modulus and the three sizes.
  ui::Describe(*this, {WierszOpisuPodpory(LabelOpis, EditOpis, SpeedButton1, SpeedButtonHelp),
                       ui::Column{&Label1, &Label2}.Gap(0),
                       ui::Grid(2, {&LabelC, ui::Spin(EditC, UpDownC, 13), &LabelX, ui::Spin(EditX, UpDownX, 13), &LabelY,
                                    ui::Spin(EditY, UpDownY, 13), &LabelZ, ui::Spin(EditZ, UpDownZ, 13)}),
                       &LabelEnter, PrzyciskiPodpory(ButtonOK, SpeedButtonAnuluj, UpDownNext, SpeedButtonRysuj)});
  PodlaczNastepnyTyp(*this, UpDownNext, e, nastepny_, "Nastepny typ podpory");
  RysujIKlawisze(e, SpeedButtonRysuj, Rysuj, ButtonOK, SpeedButtonHelp, pokaz, true, false);
  const TTypPodpory& t = e.BiezacyTypPodpory;
  if (t.ModulC > 0) {
    EditOpis.SetText(t.Nazwa.Tekst());
    EditC.SetText(WartoscDialogiPodpor(e_, t.ModulC, " MPa/m"));
    EditX.SetText(WartoscDialogiPodpor(e_, t.FundamentX, " m"));
    EditY.SetText(WartoscDialogiPodpor(e_, t.FundamentY, " m"));
    EditZ.SetText(WartoscDialogiPodpor(e_, t.CiezarDolnego, " m"));
  }
  if (pokaz) {
    for (ui::UpDown* u : {&UpDownC, &UpDownX, &UpDownY, &UpDownZ}) u->SetVisible(false);
    TrybPokazu(*this, EditOpis, SpeedButtonAnuluj, e, {&EditC, &EditX, &EditY, &EditZ}, true);
    // The footing keeps its own caption when it only shows its type.
    SetCaption("Fundament jako podpora");
  }
  // A footing of no size or on a bed of no stiffness would leave the node
  // without a spring in some direction.
  ButtonOK.OnClick = [this, pokaz](ui::Component*) {
    if (pokaz || Sprawdz(e_, {{true, &EditC, "Moduł nie może być zerem", "10 MPa/m"},
                          {true, &EditX, "Wymiar nie może być zerem", "1 m"},
                          {true, &EditY, "Wymiar nie może być zerem", "1 m"},
                          {true, &EditZ, "Wymiar nie może być zerem", "1 m"}})) {
      KoniecPrzegladaniaPrzyOK(e_);
      SetModalResult(ui::mrOk);
    }
  };
}

TFormFund::~TFormFund() { KoniecPrzegladaniaPrzyZamknieciu(e_, nastepny_); }

TTypPodpory TFormFund::Typ() const {
  TTypPodpory t{};
  std::string nazwa = EditOpis.Text();
  if (nazwa.empty()) nazwa = "Fund." + EditX.Text() + "/" + EditY.Text() + "/" + EditZ.Text() + "/" + EditC.Text();
  t.Nazwa.Ustaw(nazwa.substr(0, 35));
  t.Rodzaj = kPodporaFundament;
  t.ModulC = TekstNaLiczbe(e_.Liczby, EditC.Text());
  t.FundamentX = TekstNaLiczbe(e_.Liczby, EditX.Text());
  t.FundamentY = TekstNaLiczbe(e_.Liczby, EditY.Text());
  t.CiezarDolnego = TekstNaLiczbe(e_.Liczby, EditZ.Text());
  std::vector<int> skladowe;
  switch (e_.TypModelu()) {
    case KrataPlaska: skladowe = {0, 2}; break;
    case Krata3D: skladowe = {0, 1, 2}; break;
    case BelkaProsta: skladowe = {0, 1, 5}; break;
    case RamaPlaska: skladowe = {0, 2, 4}; break;
    case Ruszt: skladowe = {2, 3, 4}; break;
    case Rama3D: skladowe = {0, 1, 2, 3, 4, 5}; break;
    default: skladowe = {}; break;
  }
  for (int k : skladowe) t.Stopnie[k] = 1;
  return t;
}

// --- Podpora podatna ---------------------------------------------------------

ui::CheckBox* TFormPodatna::Pole(int k) {
  ui::CheckBox* p[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXX, &CheckBoxYY, &CheckBoxZZ};
  return p[k];
}

ui::ComboBox* TFormPodatna::Lista(int k) {
  ui::ComboBox* p[6] = {&ComboBoxX, &ComboBoxY, &ComboBoxZ, &ComboBoxXX, &ComboBoxYY, &ComboBoxZZ};
  return p[k];
}

TFormPodatna::TFormPodatna(Edytor& e, bool pokaz) : Form("TFormPodatna"), e_(e) {
  SetCaption("Podpora podatna");
  SetBorderStyle(ui::bsDialog);
  // The prompter opens with the dialog, not in show mode.
  OpisDialogiPodpor(*this, LabelOpis, EditOpis, SpeedButton1, SpeedButtonHelp, ButtonOK, e, "Podpory/Podatne", !pokaz);
  uklad_ = UkladDialoguPodatnej(e.TypModelu(), e.Naglowek().TylkoTarcza != 0);
  // The stiffnesses of the task's elastic types, in file order, offered in
  // each list; 10 when there is none.
  std::vector<TTypPodpory> typy;
  static_cast<void>(CzytajRekordy(e.Pliki().TYP, typy));  // read only: a damaged file gives its whole records
  bool saPodatne = false;
  for (int k = 0; k < 6; ++k) {
    ui::CheckBox* c = Pole(k);
    ui::ComboBox* l = Lista(k);
    c->SetCaption(k < 3 ? std::string("osi  ") + "XYZ"[k] : std::string("osi ") + "XYZ"[k - 3]);
    l->SetHint(k < 3 ? "Sztywność liniowa" : "Sztywność kątowa");
    static const char* const podpowiedzi[6] = {"Składowa liniowa w kierunku osi X", "Składowa liniowa w kierunku osi Y",
                                               "Składowa liniowa w kierunku osi Z", "Uwierdzenie wokół osi X",
                                               "Utwierdzenie wokół osi Y", "Utwierdzenie wokół osi  Z"};
    c->SetHint(podpowiedzi[k]);
    const char* jedn = k < 3 ? " kN/mm" : " kNm/°";
    for (const TTypPodpory& t : typy)
      if (t.Rodzaj == kPodporaPodatna) {
        l->Items().Add(FormatujWartosc(e_.Liczby, 0, 4, 4, t.Sztywnosci[k]) + jedn);
        saPodatne = true;
      }
    if (!saPodatne) l->Items().Add(std::string("10") + jedn);
    l->SetItemIndex(0);
    c->SetVisible(k < 3 && uklad_.Pokazane[k]);
    c->SetChecked(k < 3 && uklad_.Zaznaczone[k]);
    l->SetVisible(c->Visible() && c->Checked());
    c->OnClick = [this, k](ui::Component*) { Lista(k)->SetVisible(Pole(k)->Checked()); };
  }
  if (e.TypModelu() == OsiowaSymetria) CheckBoxX.SetCaption("osi R");
  RadioButtonUtw.SetCaption("Utwierdzenie");
  RadioButtonBez.SetCaption("Bez utw.");
  RadioButtonBez.SetChecked(true);
  RadioButtonUtw.SetVisible(uklad_.Utwierdzenie);
  RadioButtonBez.SetVisible(uklad_.Utwierdzenie);
  RadioButtonUtw.OnClick = [this](ui::Component*) { Utwierdzenie(); };
  RadioButtonBez.OnClick = [this](ui::Component*) { Utwierdzenie(); };
  CheckBoxLiniowa.SetCaption("Podpora liniowa");
  CheckBoxLiniowa.SetVisible(uklad_.Liniowa);
  CheckBoxLiniowa.OnClick = [this](ui::Component*) { Jednostki(); };
  PrzyciskiDialogiPodpor(*this, ButtonOK, SpeedButtonAnuluj);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  PodlaczNastepnyTyp(*this, UpDownNext, e, nastepny_, "Następny typ podpory");
  RysujIKlawisze(e, SpeedButtonRysuj, Rysuj, ButtonOK, SpeedButtonHelp, pokaz, true, true);
  if (pokaz) {
    // The type's own springs in its boxes; the boxes keep the model type's
    // start, and "Utwierdzenie" shows the rotations the type holds.
    const TTypPodpory& t = e.BiezacyTypPodpory;
    for (int k = 0; k < 6; ++k)
      Lista(k)->SetText(FormatujPole(e_.Liczby, 0, 4, 4, t.Sztywnosci[k]) + (k < 3 ? " kN/mm" : " kNm/°"));
    if (t.Rodzaj == kPodporaLiniowa) {
      CheckBoxX.SetCaption("osi x`");
      CheckBoxXX.SetCaption("osi x`");
      CheckBoxY.SetCaption("osi y`");
    }
    CheckBoxLiniowa.SetVisible(false);
    TrybPokazu(*this, EditOpis, SpeedButtonAnuluj, e,
               {&ComboBoxX, &ComboBoxY, &ComboBoxZ, &ComboBoxXX, &ComboBoxYY, &ComboBoxZZ, &CheckBoxX, &CheckBoxY,
                &CheckBoxZ, &CheckBoxXX, &CheckBoxYY, &CheckBoxZZ, &RadioButtonUtw, &RadioButtonBez});
  }
  // Each component's box with its stiffness list (wide enough for the
  // units per metre of a line support), the choice of the rotations beside
  // them.
  const auto lista = [](ui::ComboBox& l) { return ui::Item(&l).Chars(8).Texts({"10000 kNm/°/mb"}); };
  ui::Describe(*this, {WierszOpisuPodpory(LabelOpis, EditOpis, SpeedButton1, SpeedButtonHelp),
                       ui::Row{ui::Grid(2, {&CheckBoxX, lista(ComboBoxX), &CheckBoxY, lista(ComboBoxY), &CheckBoxZ,
                                            lista(ComboBoxZ), &CheckBoxXX, lista(ComboBoxXX), &CheckBoxYY, lista(ComboBoxYY),
                                            &CheckBoxZZ, lista(ComboBoxZZ)}),
                               ui::Column{&RadioButtonUtw, &RadioButtonBez}},
                       &CheckBoxLiniowa, PrzyciskiPodpory(ButtonOK, SpeedButtonAnuluj, UpDownNext, SpeedButtonRysuj)});
}

void TFormPodatna::Utwierdzenie() {
  for (int k = 3; k < 6; ++k) {
    const bool widoczne = RadioButtonUtw.Checked() && uklad_.Obroty[k];
    Pole(k)->SetVisible(widoczne);
    Lista(k)->SetVisible(widoczne && Pole(k)->Checked());
  }
}

void TFormPodatna::UstawTyp(const TTypPodpory& t) {
  const bool obrot = t.Stopnie[3] || t.Stopnie[4] || t.Stopnie[5];
  if (obrot && RadioButtonUtw.Visible()) RadioButtonUtw.SetChecked(true);
  if (CheckBoxLiniowa.Visible()) CheckBoxLiniowa.SetChecked(t.Rodzaj == kPodporaLiniowa);
  for (int k = 0; k < 6; ++k) {
    Pole(k)->SetChecked(t.Stopnie[k] != 0);
    if (t.Stopnie[k]) Lista(k)->SetText(FormatujPole(e_.Liczby, 0, 4, 4, t.Sztywnosci[k]));
  }
  Utwierdzenie();
  for (int k = 0; k < 3; ++k) Lista(k)->SetVisible(Pole(k)->Visible() && Pole(k)->Checked());
  Jednostki();
}

// "Podpora liniowa" gives the springs per metre of the line.
void TFormPodatna::Jednostki() {
  const bool lin = CheckBoxLiniowa.Checked();
  for (int k = 0; k < 6; ++k) {
    const std::string j = k < 3 ? (lin ? " kN/mm/mb" : " kN/mm") : (lin ? " kNm/°/mb" : " kNm/°");
    Lista(k)->SetText(FormatujPole(e_.Liczby, 0, 4, 4, TekstNaLiczbe(e_.Liczby, Lista(k)->Text())) + j);
  }
  CheckBoxX.SetCaption(lin ? "osi x`" : "osi  X");
  CheckBoxY.SetCaption(lin ? "osi y`" : "osi  Y");
}

void TFormPodatna::ButtonOKClick() {
  // A spring cannot push the node the way it moves: a negative stiffness
  // would give results that look right and are not.
  for (int k = 0; k < 6; ++k)
    if (Pole(k)->Visible() && Pole(k)->Checked() && TekstNaLiczbe(e_.Liczby, Lista(k)->Text()) < 0) {
      KomunikatEdytora(e_, "BŁĄD", "Sztywność nie może być ujemna", "", "OK");
      Lista(k)->SetText(std::string("10") + (k < 3 ? " kN/mm" : " kNm/°"));
      Lista(k)->SetFocus();
      return;
    }
  if (EditOpis.Text().empty()) {
    std::string o = "Podatna (";
    for (int k = 0; k < 3; ++k)
      if (Pole(k)->Visible() && Pole(k)->Checked()) {
        if ((k == 1 && o.find('X') != std::string::npos) ||
            (k == 2 && (o.find('X') != std::string::npos || o.find('Y') != std::string::npos)))
          o += ";";
        o += std::string(1, "XYZ"[k]) + "=" + FormatujWartosc(e_.Liczby, 0, 4, 4, TekstNaLiczbe(e_.Liczby, Lista(k)->Text()));
      }
    EditOpis.SetText(o + ")");
  }
  KoniecPrzegladaniaPrzyOK(e_);
  SetModalResult(ui::mrOk);
}

TTypPodpory TFormPodatna::Typ() const {
  TTypPodpory t = e_.BiezacyTypPodpory;
  t.Nazwa.Ustaw(EditOpis.Text());
  t.Rodzaj = CheckBoxLiniowa.Visible() && CheckBoxLiniowa.Checked() ? kPodporaLiniowa : kPodporaPodatna;
  auto* self = const_cast<TFormPodatna*>(this);
  for (int k = 0; k < 6; ++k) {
    const bool jest = self->Pole(k)->Visible() && self->Pole(k)->Checked();
    t.Stopnie[k] = jest ? 1 : 0;
    if (jest) t.Sztywnosci[k] = static_cast<float>(TekstNaLiczbe(e_.Liczby, self->Lista(k)->Text()));
  }
  return t;
}

// --- Słup jako podpora -------------------------------------------------------

TFormSlup::TFormSlup(Edytor& e, bool pokaz) : Form("TFormSlup"), e_(e) {
  SetCaption("Słup jako podpora");
  SetBorderStyle(ui::bsDialog);
  zmianaKlasy_ = true;
  // The prompter opens with the dialog, not in show mode.
  OpisDialogiPodpor(*this, LabelOpis, EditOpis, SpeedButton1, SpeedButtonHelp, ButtonOK, e, "Podpory/Płyta/Słup", !pokaz);
  const TTypPodpory& p = e.BiezacyTypPodpory;
  const bool preset = p.Rodzaj == kPodporaSlup;
  betonWgEN_ = e.Beton.BetonWgEN;
  const TMaterial odniesienie = MaterialOdniesienia(e);
  NormaBetonuZadania(e, odniesienie, p);
  const int klasy = static_cast<int>(e.Beton.BetonWgEN ? std::size(kKlasyEN) : std::size(kKlasyPN));
  // Above the plate.
  CheckBoxSlupG.SetCaption("  Słup NAD");
  CheckBoxSlupG.SetVisible(e.TypModelu() != Tarcza);
  GroupBoxSlupG.SetCaption("");
  LabelBg.SetCaption("Mat.");
  ComboBoxEg.SetHint("Klasa betonu dla słupa nad stropem");
  ListaKlas(ComboBoxEg, e);
  // Two fields a row under the class: modulus and height, then the sizes.
  ui::Label* gorneL[4] = {&LabelEg, &LabelHg, &LabelXg, &LabelYg};
  ui::Edit* gorne[4] = {&EditEg, &EditHg, &EditXg, &EditYg};
  const char* gorneN[4] = {"Moduł", "Wysokość", "Wymiar X", "Wymiar Y"};
  const char* gorneH[4] = {"Moduł sprężystości słupa nad stropem", "Wysokość słupa nad stropem",
                           "Wymiary słupa nad stropem", "Wymiary słupa nad stropem"};
  for (int i = 0; i < 4; ++i) {
    gorneL[i]->SetCaption(gorneN[i]);
    gorne[i]->SetHint(gorneH[i]);
  }
  CheckBoxOkrG.SetCaption("Okrągły");
  CheckBoxPgG.SetCaption("Przegub - góra");
  CheckBoxPgG.SetHint("Przegub u góry słupa");
  const bool gorny = preset && p.GornaWysokosc > 0;
  EditHg.SetText(WartoscDialogiPodpor(e_, gorny ? p.GornaWysokosc : 3.5, " m"));
  EditXg.SetText(WartoscDialogiPodpor(e_, gorny ? p.GornyWymiarX : 0.4, " m"));
  EditYg.SetText(WartoscDialogiPodpor(e_, gorny ? p.GornyWymiarY : 0.4, " m"));
  CheckBoxOkrG.SetChecked(gorny && p.GornyOkragly);
  CheckBoxPgG.SetChecked(gorny && p.GornyPrzegubGora);
  // The plate round the column (plates only).
  GroupBoxGr.SetCaption(" Grubość płyty wokół słupa ");
  GroupBoxGr.SetVisible(e.TypModelu() == Plyta);
  RadioButton3x.SetCaption("Pogrubić 3x");
  RadioButtonBz.SetCaption("Bez zmian");
  RadioButtonPy.SetCaption("Pytać");
  RadioButtonBz.SetChecked(true);
  // Under the plate.
  GroupBoxSlupD.SetCaption(" Słup POD ");
  LabelBd.SetCaption("Mat.");
  ComboBoxEd.SetHint("Klasa betonu dla słupa pod stropem");
  ListaKlas(ComboBoxEd, e, "Cegła");
  WierszeDialogiPodpor({{&LabelEd, &EditEd, "Moduł", "Moduł sprężystości słupa pod stropem"},
           {&LabelHd, &EditHd, "Wysokość", "Wysokość słupa pod stropem"},
           {&LabelXd, &EditXd, "Wymiar X", "Wymiary słupa pod stropem"},
           {&LabelYd, &EditYd, "Wymiar Y", "Wymiary słupa podd stropem"},
           {&LabelCW, &EditCW, "Ciężar właściwy", ""},
           {&LabelKat, &EditKat, "Kąt obrotu przekroju słupa", ""}});
  // The unit weight's label takes two lines.
  LabelCW2.SetCaption("materiału słupa");
  EditHd.SetText(WartoscDialogiPodpor(e_, preset && p.DolnaWysokosc > 0 ? p.DolnaWysokosc : 3.5, " m"));
  EditXd.SetText(WartoscDialogiPodpor(e_, preset && p.DolnaWysokosc > 0 ? p.DolnyWymiarX : 0.4, " m"));
  EditYd.SetText(WartoscDialogiPodpor(e_, preset && p.DolnaWysokosc > 0 && p.DolnyWymiarY > 0 ? p.DolnyWymiarY : 0.4, " m"));
  if (preset && p.DolnaWysokosc > 0 && p.DolnyWymiarY <= 0) EditYd.SetText(EditXd.Text());
  EditCW.SetText("25 kN/m^3");
  EditKat.SetText(FormatujPole(e_.Liczby, 0, 4, 2, e.Podpory.KatObrotuSlupa) + "°");
  ui::CheckBox* pola[4] = {&CheckBoxOkrD, &CheckBoxPdG, &CheckBoxPdD, &CheckBoxPodZ};
  const char* napisy[4] = {"Okrągły", "Przegub - góra", "Przegub - dół", "Podatny Z"};
  for (int i = 0; i < 4; ++i) pola[i]->SetCaption(napisy[i]);
  CheckBoxPdG.SetHint("Przegub u góry słupa");
  CheckBoxPdD.SetHint("Przegub na dole słupa");
  CheckBoxOkrD.SetChecked(preset && p.DolnyOkragly);
  CheckBoxPdG.SetChecked(preset && p.DolnyPrzegubGora);
  CheckBoxPdD.SetChecked(preset && p.DolnyPrzegubDol);
  CheckBoxPodZ.SetChecked(!preset || p.DolnyPodatnyZ);
  // The classes: a stored member by its modulus, a new one by the task's
  // concrete (without one C25/30, B25).
  const int klasaZadania = BetonBudowlany(odniesienie.Rodzaj) && odniesienie.Klasa >= 1 && odniesienie.Klasa <= klasy
                               ? odniesienie.Klasa - 1
                               : (e.Beton.BetonWgEN ? 3 : 2);
  const bool gornyZPresetu = preset && (p.GornaWysokosc != 0 || p.GornyModul != 0);
  const bool dolnyZPresetu = preset && (p.DolnaWysokosc != 0 || p.DolnyModul != 0);
  ComboBoxEg.SetItemIndex(gornyZPresetu ? (p.GornyModul > 0 ? KlasaWgModulu(e, p.GornyModul, false) : 3) : klasaZadania);
  ComboBoxEd.SetItemIndex(dolnyZPresetu ? (p.DolnyModul > 0 ? KlasaWgModulu(e, p.DolnyModul,
                                                                            p.DolnyPrzegubGora && p.DolnyPrzegubDol)
                                                            : 3)
                                        : klasaZadania);
  ComboBoxEg.OnChange = [this](ui::Component*) { ZmianaGornej(); };
  ComboBoxEd.OnChange = [this](ui::Component*) { ZmianaDolnej(); };
  if (ComboBoxEd.ItemIndex() < klasy) {
    ZmianaGornej();
    ZmianaDolnej();
  } else {
    EditEg.SetText(WartoscDialogiPodpor(e_, preset ? p.GornyModul : 0, " MPa"));
    EditEd.SetText(WartoscDialogiPodpor(e_, preset ? p.DolnyModul : 0, " MPa"));
  }
  // The class change above leaves the hinges of masonry; a stored column
  // keeps its own.
  CheckBoxPdG.SetChecked(preset && p.DolnyPrzegubGora);
  CheckBoxPdD.SetChecked(preset && p.DolnyPrzegubDol);
  // A stored masonry column opens on "Cegła", hinged at both ends as every
  // masonry column is: its hinges cannot be undone.
  for (ui::CheckBox* b : {&CheckBoxPdG, &CheckBoxPdD}) b->SetEnabled(ComboBoxEd.ItemIndex() != klasy + 1);
  if (preset && p.CiezarDolnego > 0) EditCW.SetText(WartoscDialogiPodpor(e_, p.CiezarDolnego, " kN/m^3"));
  // The fields show the stored member's moduli, a new member the task's.
  const double modulZadania = ModulOdniesienia(e, odniesienie);
  EditEd.SetText(FormatujLiczbe(e_.Liczby, 0, preset && p.DolnaWysokosc > 0 ? p.DolnyModul : modulZadania) + " MPa");
  EditEg.SetText(FormatujLiczbe(e_.Liczby, 0, gorny ? p.GornyModul : modulZadania) + " MPa");
  CheckBoxSlupG.OnClick = [this](ui::Component*) {
    const bool nad = CheckBoxSlupG.Checked();
    GroupBoxSlupG.SetVisible(nad);
    // A new column above starts as the one under the plate.
    if (nad && e_.BiezacyTypPodpory.GornyModul == 0) {
      zmianaKlasy_ = true;
      ComboBoxEg.SetItemIndex(std::min(ComboBoxEd.ItemIndex(), ComboBoxEg.Items().Count() - 1));
      EditEg.SetText(EditEd.Text());
      EditXg.SetText(EditXd.Text());
      EditYg.SetText(EditYd.Text());
      CheckBoxOkrG.SetChecked(CheckBoxOkrD.Checked());
      zmianaKlasy_ = false;
    }
    ButtonOK.SetFocus();
  };
  GroupBoxSlupG.SetVisible(false);
  CheckBoxSlupG.SetChecked(gorny);
  if (!CheckBoxSlupG.Visible()) GroupBoxSlupG.SetVisible(false);  // wall models: no column above
  // A round section has one size, its diameter (a size Y of 0 takes the
  // size X); a round column under the plate has no turn.
  SpeedButtonZero.SetCaption("Zero");
  SpeedButtonZero.SetHint("Zerowanie kata obrotu przekroju");
  SpeedButtonZero.OnClick = [this](ui::Component*) { EditKat.SetText(FormatujLiczbe(e_.Liczby, 1, 0) + "°"); };
  EditKat.OnChange = [this](ui::Component*) {
    SpeedButtonZero.SetVisible(EditKat.Visible() && TekstNaLiczbe(e_.Liczby, EditKat.Text()) != 0);
  };
  const auto okragly = [this](ui::CheckBox& c, ui::Edit& x, ui::Edit& y, ui::UpDown& sy, ui::Label& lx,
                              ui::Label& ly) {
    const bool o = c.Checked();
    if (TekstNaLiczbe(e_.Liczby, y.Text()) == 0) y.SetText(x.Text());
    y.SetVisible(!o);
    sy.SetVisible(!o);
    ly.SetVisible(!o);
    lx.SetCaption(o ? "Średnica" : "Wymiar X");
  };
  CheckBoxOkrG.OnClick = [this, okragly](ui::Component*) {
    okragly(CheckBoxOkrG, EditXg, EditYg, UpDownYg, LabelXg, LabelYg);
  };
  CheckBoxOkrD.OnClick = [this, okragly](ui::Component*) {
    okragly(CheckBoxOkrD, EditXd, EditYd, UpDownYd, LabelXd, LabelYd);
    const bool o = CheckBoxOkrD.Checked();
    if (o) EditKat.SetText(FormatujLiczbe(e_.Liczby, 1, 0) + "°");
    EditKat.SetVisible(!o);
    UpDownKat.SetVisible(!o);
    LabelKat.SetVisible(!o);
    SpeedButtonZero.SetVisible(!o && TekstNaLiczbe(e_.Liczby, EditKat.Text()) != 0);
    ButtonOK.SetFocus();
  };
  for (ui::CheckBox* c : {&CheckBoxOkrG, &CheckBoxOkrD})
    if (c->Checked()) c->OnClick(c);
  SpeedButtonZero.SetVisible(EditKat.Visible() && TekstNaLiczbe(e_.Liczby, EditKat.Text()) != 0);
  // Transfer slabs.
  StropyTransferowe(e, GroupBoxTr, LabelRed, LabelRed2, EditRed, CheckBoxZarys, "Pokaz zarys słupa",
                    e.TypModelu() == Powloka && p.DolnyModul == 0, preset ? &p : nullptr);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  // Footing.
  CheckBoxFund.SetCaption("Fundament na podłożu Winklera ");
  GroupBoxFund.SetCaption("");
  LabelCo.SetCaption("Moduł sztywności");
  LabelXf.SetCaption("Wymiar Y");
  LabelYf.SetCaption("Wymiar X");
  EditCo.SetHint("Sztywność podłoża Winklera");
  EditXf.SetHint("Wymiary fundamentu słupa");
  EditYf.SetHint("Wymiary fundamentu słupa");
  const bool fund = preset && p.ModulC > 0;
  CheckBoxFund.OnClick = [this](ui::Component*) {
    const TTypPodpory& t = e_.BiezacyTypPodpory;
    const bool z = t.Rodzaj == kPodporaSlup && t.ModulC != 0;
    GroupBoxFund.SetVisible(CheckBoxFund.Checked());
    EditCo.SetText(WartoscDialogiPodpor(e_, z ? t.ModulC : 10, " MPa/m"));
    EditXf.SetText(WartoscDialogiPodpor(e_, z ? t.FundamentX : 1, " m"));
    EditYf.SetText(WartoscDialogiPodpor(e_, z ? t.FundamentY : 1, " m"));
    ButtonOK.SetFocus();
  };
  GroupBoxFund.SetVisible(false);
  EditCo.SetText("10 MPa/m");
  EditXf.SetText("1 m");
  EditYf.SetText("1 m");
  CheckBoxFund.SetChecked(fund);
  // The arrows: a step, a lower limit (the reduction also an upper one),
  // the value written back with its unit.
  const auto strzalki = [this](ui::Edit& pole, ui::UpDown& s, double krok, double min, double max, bool ujemne,
                               std::function<std::string(double)> pokaz) {
    PoleLiczbowe(
        e_, pole, s, LabelEnter, ButtonOK, ujemne, krok,
        [min, max](double v) { return std::clamp(v, min, max); },
        pokaz,
        [this, pokaz](ui::Edit& p) { p.SetText(pokaz(TekstNaLiczbe(e_.Liczby, p.Text()))); });
  };
  const auto jednostka = [this](const char* j) {
    return [this, j](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + j; };
  };
  const auto modul = [this](double v) { return FormatujLiczbe(e_.Liczby, 0, v) + " MPa"; };
  constexpr double bez = std::numeric_limits<double>::infinity();
  for (auto [pole, s] : {std::pair{&EditHg, &UpDownHg}, {&EditHd, &UpDownHd}, {&EditXf, &UpDownXf}, {&EditYf, &UpDownYf}})
    strzalki(*pole, *s, 0.1, 0.1, bez, false, jednostka(" m"));
  for (auto [pole, s] : {std::pair{&EditXg, &UpDownXg}, {&EditYg, &UpDownYg}, {&EditXd, &UpDownXd}, {&EditYd, &UpDownYd}})
    strzalki(*pole, *s, 0.01, 0.1, bez, false, jednostka(" m"));
  strzalki(EditEg, UpDownEg, 100, 100, bez, false, modul);
  strzalki(EditEd, UpDownEd, 100, 100, bez, false, modul);
  strzalki(EditCo, UpDownCo, 10, 10, bez, false, jednostka(" MPa/m"));
  strzalki(EditCW, UpDownCW, 1, 1, bez, false, jednostka(" kN/m^3"));
  strzalki(EditKat, UpDownKat, 5, -bez, bez, true, jednostka("°"));
  // Enter writes the reduction with two decimals.
  PoleLiczbowe(
      e_, EditRed, UpDownRed, LabelEnter, ButtonOK, false, 0.1, [](double v) { return std::clamp(v, 0.1, 1.0); },
      [this](double v) { return FormatujLiczbe(e_.Liczby, 1, v); },
      [this](ui::Edit& p) { p.SetText(FormatujLiczbe(e_.Liczby, 2, TekstNaLiczbe(e_.Liczby, p.Text()))); });
  // A modulus typed or stepped is no class of the list.
  EditEg.OnChange = [this](ui::Component*) {
    if (!zmianaKlasy_) ComboBoxEg.SetItemIndex(ComboBoxEg.Items().Count() - 1);
  };
  EditEd.OnChange = [this](ui::Component*) {
    if (!zmianaKlasy_ && ComboBoxEd.ItemIndex() != ComboBoxEd.Items().Count() - 1)
      ComboBoxEd.SetItemIndex(ComboBoxEd.Items().Count() - 2);
  };
  PrzyciskiDialogiPodpor(*this, ButtonOK, SpeedButtonAnuluj);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  PodlaczNastepnyTyp(*this, UpDownNext, e, nastepny_, "Następny typ podpory");
  RysujIKlawisze(e, SpeedButtonRysuj, Rysuj, ButtonOK, SpeedButtonHelp, pokaz, false, true);
  PodlaczBaze(pokaz);
  if (pokaz) {
    // The stored values, read-only: no arrows and no class lists; hinges
    // and round sections only where the type has them; the thickening of a
    // column type in a plate model as it was stored.
    for (ui::UpDown* s : {&UpDownEg, &UpDownHg, &UpDownXg, &UpDownYg, &UpDownEd, &UpDownHd, &UpDownXd, &UpDownYd,
                          &UpDownCW, &UpDownKat, &UpDownRed, &UpDownCo, &UpDownXf, &UpDownYf})
      s->SetVisible(false);
    EditEg.SetText(FormatujLiczbe(e_.Liczby, 0, p.GornyModul) + " MPa");
    EditEd.SetText(FormatujLiczbe(e_.Liczby, 0, p.DolnyModul) + " MPa");
    // The stored lengths with five significant digits (a new column's
    // fields take four).
    const auto dlugosc = [this](double v) { return FormatujPole(e_.Liczby, 0, 5, 2, v) + " m"; };
    if (gorny) {
      EditHg.SetText(dlugosc(p.GornaWysokosc));
      EditXg.SetText(dlugosc(p.GornyWymiarX));
      EditYg.SetText(dlugosc(p.GornyWymiarY));
    }
    EditHd.SetText(dlugosc(p.DolnaWysokosc));
    EditXd.SetText(dlugosc(p.DolnyWymiarX));
    EditYd.SetText(p.DolnyWymiarY > 0 ? dlugosc(p.DolnyWymiarY) : EditXd.Text());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelBg, &LabelBd, &ComboBoxEg, &ComboBoxEd})
      c->SetVisible(false);
    for (ui::CheckBox* c : {&CheckBoxPdG, &CheckBoxPdD, &CheckBoxPodZ}) c->SetVisible(c->Checked());
    GroupBoxGr.SetVisible(preset && e.TypModelu() == Plyta);
    GroupBoxGr.SetEnabled(false);
    RadioButton3x.SetChecked(p.PogrubieniePlyty == 1);
    RadioButtonPy.SetChecked(p.PogrubieniePlyty == 3);
    RadioButtonBz.SetChecked(p.PogrubieniePlyty != 1 && p.PogrubieniePlyty != 3);
    CheckBoxSlupG.SetVisible(false);
    CheckBoxFund.SetVisible(false);
    GroupBoxSlupG.SetVisible(gorny);
    GroupBoxFund.SetVisible(fund);
    GroupBoxFund.SetCaption(" Fundament ");
    EditRed.SetVisible(!fund);
    SpeedButtonZero.SetVisible(false);
    TrybPokazu(*this, EditOpis, SpeedButtonAnuluj, e,
               {&EditEg, &EditHg, &EditXg, &EditYg, &EditEd, &EditHd, &EditXd, &EditYd, &EditCW, &EditKat, &EditRed,
                &EditCo, &EditXf, &EditYf, &CheckBoxPodZ});
    for (ui::GroupBox* g : {&GroupBoxSlupG, &GroupBoxSlupD, &GroupBoxFund}) g->SetEnabled(false);
  }
  zmianaKlasy_ = false;
  Opisz();
}

// The groups from the top, each 4 pixels below the one before: the column
// above while "  Słup NAD" is checked, the plate's thickness where the
// model has it, the column under the plate, the transfer slabs, the Enter
// label, the footing box and, 3 pixels under it, the footing while it is
// ticked. The frame reaches the footing group while it is shown, else its
// box.
void TFormSlup::Opisz() {
  const ui::Group gorny(GroupBoxSlupG,
                        {ui::Row{&LabelBg, &ComboBoxEg, &CheckBoxOkrG},
                         ui::Grid(3, {PoleZNapisem(LabelEg, EditEg, UpDownEg), PoleZNapisem(LabelHg, EditHg, UpDownHg), ui::Empty(),
                                      ui::Column{ui::Item(&LabelXg).Texts({"Średnica"}), ui::Spin(EditXg, UpDownXg, 10)}.Gap(0),
                                      PoleZNapisem(LabelYg, EditYg, UpDownYg), &CheckBoxPgG})});
  const ui::Group dolny(
      GroupBoxSlupD,
      {ui::Row{&LabelBd, &ComboBoxEd},
       ui::Grid(3, {&LabelEd, ui::Spin(EditEd, UpDownEd, 10), &CheckBoxOkrD,
                    &LabelHd, ui::Spin(EditHd, UpDownHd, 10), &CheckBoxPdG,
                    ui::Item(&LabelXd).Texts({"Średnica"}), ui::Spin(EditXd, UpDownXd, 10), &CheckBoxPdD,
                    &LabelYd, ui::Spin(EditYd, UpDownYd, 10), &CheckBoxPodZ,
                    ui::Column{&LabelCW, &LabelCW2}.Gap(0), ui::Spin(EditCW, UpDownCW, 10), ui::Empty()}),
       ui::Column{&LabelKat, ui::Row{ui::Spin(EditKat, UpDownKat, 10), &SpeedButtonZero}}.Gap(2)});
  const ui::Group stropy = GrupaStropow(GroupBoxTr, LabelRed, LabelRed2, EditRed, UpDownRed, CheckBoxZarys);
  const ui::Group fundament(GroupBoxFund, ui::Grid(3, {&LabelCo, &LabelXf, &LabelYf, ui::Spin(EditCo, UpDownCo, 10),
                                                       ui::Spin(EditXf, UpDownXf, 10), ui::Spin(EditYf, UpDownYf, 10)}));
  OpiszRamke(*this, LabelOpis, EditOpis, SpeedButton1, SpeedButtonHelp, Bevel1, Bevel2, PaintBox1,
             ui::Column{&CheckBoxSlupG, ui::Item(gorny).Collapse(), ui::Item(ui::Group(GroupBoxGr, ui::Row{&RadioButton3x, &RadioButtonBz, &RadioButtonPy})).Collapse(),
                        dolny, stropy, &LabelEnter,
                        ui::Column{&CheckBoxFund, ui::Item(fundament).Collapse()}.Gap(3)}
                 .Gap(4),
             {ui::Item(&SpeedButtonZapisz).Collapse(), ui::Item(&SpeedButtonCzytaj).Collapse(),
              ui::Row{ui::Item(&SpeedButtonRysuj).Collapse(), ui::Item(&UpDownNext).Collapse()}.Gap(4),
              ui::Item(&SpeedButtonAnuluj).Collapse(), &ButtonOK});
}

// The upper list: a class gives its modulus, "Inny" the modulus last
// confirmed under it.
void TFormSlup::ZmianaGornej() {
  const int i = ComboBoxEg.ItemIndex();
  const int klasy = ComboBoxEg.Items().Count() - 1;
  const bool poprzednio = zmianaKlasy_;
  zmianaKlasy_ = true;
  if (i >= 0 && i < klasy) EditEg.SetText(FormatujLiczbe(e_.Liczby, 0, ModulSprezystosciBetonu(e_, i + 1)) + " MPa");
  else if (i == klasy && e_.Podpory.ModulInny > 0) EditEg.SetText(FormatujLiczbe(e_.Liczby, 0, e_.Podpory.ModulInny) + " MPa");
  zmianaKlasy_ = poprzednio;
}

// The lower list: a class gives its modulus and the weight of concrete;
// "Inny" the modulus last confirmed under it; "Cegła" masonry's modulus and
// weight. A masonry column is hinged at both ends.
void TFormSlup::ZmianaDolnej() {
  StanPodpor& s = e_.Podpory;
  if (s.ModulMuru == 0) s.ModulMuru = 6000;
  if (s.CiezarMuru == 0) s.CiezarMuru = 18;
  const int i = ComboBoxEd.ItemIndex();
  const int klasy = ComboBoxEd.Items().Count() - 2;
  const bool poprzednio = zmianaKlasy_;
  zmianaKlasy_ = true;
  if (i >= 0 && i < klasy) {
    EditEd.SetText(FormatujLiczbe(e_.Liczby, 0, ModulSprezystosciBetonu(e_, i + 1)) + " MPa");
    EditCW.SetText("25 kN/m^3");
  } else if (i == klasy) {
    if (s.ModulInny > 0) EditEd.SetText(FormatujLiczbe(e_.Liczby, 0, s.ModulInny) + " MPa");
    if (!poprzednio) EditEd.SetFocus();
  } else if (i == klasy + 1) {
    EditEd.SetText(FormatujLiczbe(e_.Liczby, 0, s.ModulMuru) + " MPa");
    EditCW.SetText(FormatujLiczbe(e_.Liczby, 0, s.CiezarMuru) + " kN/m^3");
    if (!poprzednio) EditEd.SetFocus();
  }
  PrzegubyMuru(CheckBoxPdG, CheckBoxPdD, i == klasy + 1);
  zmianaKlasy_ = poprzednio;
}

// The description code of a column: lengths in centimetres, the class
// without its "/", the hinges as 0 (hinged) or 1; the column above after it.
std::string TFormSlup::KodOpisu() const {
  std::string k = CheckBoxOkrD.Checked() ? "SO_" : "SL_";
  k += Cm(e_, EditXd);
  if (!CheckBoxOkrD.Checked()) (k += 'x') += Cm(e_, EditYd);
  (((k += '_') += KlasaKodu(ComboBoxEd)) += '_') += Cm(e_, EditHd);
  ((k += '_') += PrzegubDialogiPodpor(CheckBoxPdD)) += PrzegubDialogiPodpor(CheckBoxPdG);
  if (CheckBoxSlupG.Visible() && CheckBoxSlupG.Checked()) (((k += '_') += Cm(e_, EditHg)) += "_1") += PrzegubDialogiPodpor(CheckBoxPgG);
  return k;
}

void TFormSlup::ButtonOKClick() {
  if (!SprawdzPola()) return;
  // The code is made from the values that passed the checks.
  if (EditOpis.Text().empty()) EditOpis.SetText(KodOpisu());
  e_.Podpory.KatObrotuSlupa = TekstNaLiczbe(e_.Liczby, EditKat.Text());
  // The modulus typed under "Inny" or for masonry is offered next time.
  const int klasy = ComboBoxEd.Items().Count() - 2;
  if (ComboBoxEd.ItemIndex() == klasy) e_.Podpory.ModulInny = TekstNaLiczbe(e_.Liczby, EditEd.Text());
  else if (ComboBoxEd.ItemIndex() == klasy + 1) e_.Podpory.ModulMuru = TekstNaLiczbe(e_.Liczby, EditEd.Text());
  KoniecPrzegladaniaPrzyOK(e_);
  SetModalResult(ui::mrOk);
}

TFormSlup::~TFormSlup() {
  e_.Beton.BetonWgEN = betonWgEN_;
  KoniecPrzegladaniaPrzyZamknieciu(e_, nastepny_);
}

bool TFormSlup::SprawdzPola() {
  const bool g = CheckBoxSlupG.Visible() && CheckBoxSlupG.Checked();
  const bool f = CheckBoxFund.Checked();
  return Sprawdz(e_, {{g, &EditEg, "Moduł nie może być zerem", "29900 MPa"},
                {g, &EditHg, "Wysokość nie może być zerem", "3,5 m"},
                {g, &EditXg, "Wymiar nie może być zerem", "0,4 m"},
                {g && !CheckBoxOkrG.Checked(), &EditYg, "Wymiar nie może być zerem", "0,4 m"},
                {true, &EditEd, "Moduł nie może być zerem", "29900 MPa"},
                {true, &EditHd, "Wysokość nie może być zerem", "3,5 m"},
                {true, &EditXd, "Wymiar nie może być zerem", "0,4 m"},
                {!CheckBoxOkrD.Checked(), &EditYd, "Wymiar nie może być zerem", "0,4 m"},
                {f, &EditCo, "Moduł Winklera nie może być zerem", "10 MPa/m"},
                {f, &EditXf, "Wymiar fundamentu nie może być zerem", "1 m"},
                {f, &EditYf, "Wymiar fundamentu nie może być zerem", "1 m"},
                {!f, &EditRed, "Redukcja sztywności nie może być zerem", "1"}});
}

TTypPodpory TFormSlup::Typ() const {
  TTypPodpory t{};
  t.Nazwa.Ustaw(EditOpis.Text());
  t.Rodzaj = kPodporaSlup;
  t.NormaBetonu = e_.Beton.BetonWgEN ? 2 : 1;
  if (CheckBoxSlupG.Visible() && CheckBoxSlupG.Checked()) {
    t.GornyPrzegubGora = CheckBoxPgG.Checked();
    t.GornyOkragly = CheckBoxOkrG.Checked();
    t.GornyModul = TekstNaLiczbe(e_.Liczby, EditEg.Text());
    t.GornaWysokosc = TekstNaLiczbe(e_.Liczby, EditHg.Text());
    t.GornyWymiarX = TekstNaLiczbe(e_.Liczby, EditXg.Text());
    t.GornyWymiarY = TekstNaLiczbe(e_.Liczby, EditYg.Text());
  }
  t.DolnyPrzegubGora = CheckBoxPdG.Checked();
  t.DolnyPrzegubDol = CheckBoxPdD.Checked();
  t.DolnyPodatnyZ = CheckBoxPodZ.Checked();
  t.DolnyOkragly = CheckBoxOkrD.Checked();
  t.DolnyModul = TekstNaLiczbe(e_.Liczby, EditEd.Text());
  t.DolnaWysokosc = TekstNaLiczbe(e_.Liczby, EditHd.Text());
  t.DolnyWymiarX = TekstNaLiczbe(e_.Liczby, EditXd.Text());
  t.DolnyWymiarY = TekstNaLiczbe(e_.Liczby, EditYd.Text());
  t.CiezarDolnego = TekstNaLiczbe(e_.Liczby, EditCW.Text());
  if (CheckBoxFund.Checked()) {
    t.ModulC = TekstNaLiczbe(e_.Liczby, EditCo.Text());
    t.FundamentX = TekstNaLiczbe(e_.Liczby, EditXf.Text());
    t.FundamentY = TekstNaLiczbe(e_.Liczby, EditYf.Text());
  } else {
    t.FundamentX = TekstNaLiczbe(e_.Liczby, EditRed.Text());
  }
  t.PogrubieniePlyty = RadioButton3x.Checked() ? 1 : RadioButtonPy.Checked() ? 3 : 2;
  UstawStopnieSlupa(t, e_.TypModelu());
  return t;
}

// --- Ściana jako podpora ciągła --------------------------------------------

TFormSciana::TFormSciana(Edytor& e, bool pokaz, bool przepisanie)
    : Form("TFormSciana"), e_(e), pokaz_(pokaz), przepisanie_(przepisanie) {
  SetCaption("Ściana jako podpora ciągła");
  SetBorderStyle(ui::bsDialog);
  zmianaKlasy_ = true;
  // The prompter opens with the dialog, in show mode too.
  OpisDialogiPodpor(*this, LabelOpis, EditOpis, SpeedButton1, SpeedButtonHelp, ButtonOK, e, "Podpory/Ściana", true);
  const TTypPodpory& p = e.BiezacyTypPodpory;
  betonWgEN_ = e.Beton.BetonWgEN;
  const TMaterial odniesienie = MaterialOdniesienia(e);
  odniesienie_ = odniesienie;
  NormaBetonuZadania(e, odniesienie, p);
  const int klasy = static_cast<int>(e.Beton.BetonWgEN ? std::size(kKlasyEN) : std::size(kKlasyPN));
  // A stored wall of two layers is shown or rewritten with its own values;
  // a new wall starts from the last wall of one layer.
  const bool dwieWarstwy = p.Rodzaj == kPodporaScianaDwuwarstwowa && (pokaz || przepisanie);
  const bool preset = p.Rodzaj == kPodporaSciana || dwieWarstwy;
  const TypModeluZadania model = e.TypModelu();

  // Above the plate (not in a wall model).
  CheckBoxNad.SetCaption("  Ściana NAD");
  CheckBoxNad.SetVisible(model != Tarcza);
  GroupBoxNad.SetCaption(" ");
  GroupBoxNad.SetVisible(false);
  LabelBg.SetCaption("Mat.");
  ComboBoxEg.SetHint("Klasa betonu nad stropem");
  ComboBoxEg.Style = ui::csDropDownList;
  ListaGornej(false);
  CheckBoxPgG.SetCaption("Przegub u góry");
  {
    ui::Label* l[3] = {&LabelEg, &LabelHg, &LabelGg};
    ui::Edit* p3[3] = {&EditEg, &EditHg, &EditGg};
    const char* n[3] = {"Moduł", "Wysokość", "Grubość"};
    const char* h[3] = {"Moduł sprężystości ściany nad stropem", "Wysokość sciany nad stropem",
                        "Grubość ściany nad stropem"};
    for (int i = 0; i < 3; ++i) {
      l[i]->SetCaption(n[i]);
      p3[i]->SetHint(h[i]);
    }
  }
  LabelCwG.SetCaption("CW");
  EditCwg.SetText("25 kN/m^3");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelCwG, &EditCwg}) c->SetVisible(false);
  const bool gorna = preset && p.GornaWysokosc > 0;
  EditHg.SetText(WartoscDialogiPodpor(e_, gorna ? p.GornaWysokosc : 3.5, " m"));
  EditGg.SetText(WartoscDialogiPodpor(e_, gorna ? p.GornyWymiarX : 0.25, " m"));
  CheckBoxPgG.SetChecked(gorna && p.GornyPrzegubGora);
  // Two layers over the height: plates only.
  GroupBoxDwie.SetCaption("");
  CheckBoxDwie.SetCaption("Dwie warstwy na wysokości");
  GroupBoxDwie.SetVisible(model == Plyta && (!pokaz || dwieWarstwy));

  // Under the plate.
  GroupBoxPod.SetCaption(" Ściana POD ");
  LabelBd.SetCaption("Mat.");
  ComboBoxEd.SetHint("Klasa betonu ściany pod stropem");
  ListaKlas(ComboBoxEd, e, "Mur");
  WierszeDialogiPodpor({{&LabelEd, &EditEd, "Moduł", "Moduł sprężystości ściany pod stropem"},
           {&LabelHd, &EditHd, "Wysokość", "Wysokość sciany pod stropem"},
           {&LabelGd, &EditGd, "Grubość", "Grubość ściany pod stropem"},
           {&LabelCW, &EditCW, "Ciężar właściwy", ""}});
  LabelCW2.SetCaption("materiału ściany");
  const bool dolna = preset && (p.DolnaWysokosc != 0 || p.DolnyModul != 0);
  EditHd.SetText(WartoscDialogiPodpor(e_, preset && p.DolnaWysokosc > 0 ? p.DolnaWysokosc : 3.5, " m"));
  EditGd.SetText(WartoscDialogiPodpor(e_, preset && p.DolnyWymiarX > 0 ? p.DolnyWymiarX : 0.25, " m"));
  EditCW.SetText("25 kN/m^3");
  ui::CheckBox* pola[3] = {&CheckBoxPdG, &CheckBoxPdD, &CheckBoxPodZ};
  const char* napisy[3] = {"Przegub u góry", "Przegub na dole", "Podatna Z"};
  for (int i = 0; i < 3; ++i) pola[i]->SetCaption(napisy[i]);
  CheckBoxPodZ.SetChecked(!preset || p.DolnyPodatnyZ);

  // The classes: a stored member by its modulus (a lower one hinged at both
  // ends and of no class is masonry), a new one by the task's concrete
  // (without one C25/30, B25).
  const int klasaZadania = BetonBudowlany(odniesienie.Rodzaj) && odniesienie.Klasa >= 1 && odniesienie.Klasa <= klasy
                               ? odniesienie.Klasa - 1
                               : (e.Beton.BetonWgEN ? 3 : 2);
  const bool gornyZPresetu = preset && (p.GornaWysokosc != 0 || p.GornyModul != 0);
  ComboBoxEg.SetItemIndex(gornyZPresetu ? (p.GornyModul > 0 ? KlasaWgModulu(e, p.GornyModul, false) : 3) : klasaZadania);
  ComboBoxEd.SetItemIndex(dolna ? (p.DolnyModul > 0 ? KlasaWgModulu(e, p.DolnyModul, p.DolnyPrzegubGora && p.DolnyPrzegubDol)
                                                   : 3)
                                : klasaZadania);
  if (ComboBoxEg.ItemIndex() < klasy) ZmianaGornej();
  else EditEg.SetText(WartoscDialogiPodpor(e_, ModulOdniesienia(e, odniesienie), " MPa"));
  // The stored upper modulus as it was, and the wall above with it (the
  // upper layer of two is no wall above).
  if (preset && p.GornyModul > 0) {
    CheckBoxNad.SetChecked(p.Rodzaj != kPodporaScianaDwuwarstwowa);
    EditEg.SetText(FormatujLiczbe(e_.Liczby, 0, p.GornyModul) + " MPa");
  }
  if (ComboBoxEd.ItemIndex() < klasy) ZmianaDolnej();
  else EditEd.SetText(FormatujLiczbe(e_.Liczby, 0, preset ? p.DolnyModul : 0) + " MPa");
  // The class rule above leaves the hinges of a class; a stored wall keeps
  // its own, and a masonry wall's cannot be undone.
  CheckBoxPdG.SetChecked(preset && p.DolnyPrzegubGora && p.Rodzaj != kPodporaScianaDwuwarstwowa);
  CheckBoxPdD.SetChecked(preset && p.DolnyPrzegubDol);
  for (ui::CheckBox* b : {&CheckBoxPdG, &CheckBoxPdD}) b->SetEnabled(ComboBoxEd.ItemIndex() != klasy + 1);
  if (preset && p.CiezarDolnego > 0) EditCW.SetText(WartoscDialogiPodpor(e_, p.CiezarDolnego, " kN/m^3"));
  ComboBoxEg.OnChange = [this](ui::Component*) { ZmianaGornej(); };
  ComboBoxEd.OnChange = [this](ui::Component*) { ZmianaDolnej(); };
  // A modulus typed is no class of the list: the upper one "Inny", the
  // lower one too unless it is masonry.
  EditEg.OnChange = [this](ui::Component*) {
    if (!zmianaKlasy_) ComboBoxEg.SetItemIndex(static_cast<int>(e_.Beton.BetonWgEN ? std::size(kKlasyEN) : std::size(kKlasyPN)));
  };
  EditEd.OnChange = [this](ui::Component*) {
    const int n = ComboBoxEd.Items().Count();
    if (!zmianaKlasy_ && ComboBoxEd.ItemIndex() != n - 1) ComboBoxEd.SetItemIndex(n - 2);
  };

  // The horizontal stiffness in the wall's plane.
  GroupBoxSztT.SetCaption(" Pozioma sztywność w płaszczyźnie ściany ");
  GroupBoxSztT.SetVisible(model == Tarcza || model == Powloka);
  EditSztT.SetText("4000 kN/mm/mb");
  if (preset && p.Sztywnosci[0] > 0)
    EditSztT.SetText(FormatujLiczbe(e_.Liczby, 0, p.Sztywnosci[0]) + " kN/mm/mb");
  SpeedButtonHelp2.SetCaption("?");
  // Enter writes the stiffness back in its unit.
  PoleZEnterem(EditSztT, LabelEnter, ButtonOK, false, false, [this] {
    EditSztT.SetText(FormatujPole(e_.Liczby, 0, 4, 4, TekstNaLiczbe(e_.Liczby, EditSztT.Text())) + " kN/mm/mb");
  });
  // Transfer slabs.
  StropyTransferowe(e, GroupBoxTr, LabelRed, LabelRed2, EditRed, CheckBoxZarys, "Pokaż zarys ściany", false,
                    preset ? &p : nullptr);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);

  // Footing.
  CheckBoxFund.SetCaption("  Fundament na podłożu Winklera ");
  GroupBoxFund.SetCaption("");
  GroupBoxFund.SetVisible(false);
  LabelCo.SetCaption("C");
  EditCo.SetHint("Moduł sztywności podłoża Winklera");
  LabelSzerF.SetCaption("Szerokość");
  LabelSzerF2.SetCaption("ławy");
  EditSzerF.SetHint("Szerokość fundamentu ściany");
  EditCo.SetText("10 MPa/m");
  EditSzerF.SetText("1 m");
  // The box shows the group and fills it from the stored footing, else
  // with 10 MPa/m and 1 m.
  CheckBoxFund.OnClick = [this](ui::Component*) {
    const TTypPodpory& t = e_.BiezacyTypPodpory;
    GroupBoxFund.SetVisible(CheckBoxFund.Checked());
    EditCo.SetText(t.ModulC != 0 ? WartoscDialogiPodpor(e_, t.ModulC, " MPa/m") : "10 MPa/m");
    EditSzerF.SetText(t.ModulC != 0 ? WartoscDialogiPodpor(e_, t.FundamentX, " m") : "1 m");
    ButtonOK.SetFocus();
  };

  // The pick of the wall's line.
  GroupBoxWybor.SetCaption(" Sposób zadawania ");
  GroupBoxWybor.SetVisible(!pokaz && !przepisanie);
  RadioButtonOdcinek.SetCaption("Odcinkiem");
  RadioButtonLamana.SetCaption("Linią łamaną");
  RadioButtonLukiem.SetCaption("Łukiem");
  for (ui::RadioButton* r : {&RadioButtonOdcinek, &RadioButtonLamana, &RadioButtonLukiem})
    r->SetHint("Sposób wyboru linii ściany");
  (e.Podpory.SposobWyboruSciany[1]   ? RadioButtonLamana
   : e.Podpory.SposobWyboruSciany[2] ? RadioButtonLukiem
                                     : RadioButtonOdcinek)
      .SetChecked(true);
  CheckBoxYY.SetCaption("Odbierz yy` w miejscu nierówno podzielonym");
  CheckBoxYY.SetChecked(e.Podpory.OdbierzYYSciany);
  CheckBoxYY.SetVisible(model != Tarcza);

  // The wall above: its group while the box is checked, the box's group
  // of two layers hidden meanwhile; a new wall above starts as the one
  // under the plate.
  CheckBoxNad.OnClick = [this](ui::Component*) {
    const bool nad = CheckBoxNad.Checked();
    GroupBoxNad.SetVisible(nad || DwieWarstwy());
    GroupBoxDwie.SetVisible(!nad && e_.TypModelu() == Plyta && (!pokaz_ || CheckBoxDwie.Checked()));
    if (nad && e_.BiezacyTypPodpory.GornyModul == 0) {
      zmianaKlasy_ = true;
      ComboBoxEg.SetItemIndex(std::min(ComboBoxEd.ItemIndex(), ComboBoxEg.Items().Count() - 1));
      EditEg.SetText(EditEd.Text());
      EditGg.SetText(EditGd.Text());
      zmianaKlasy_ = false;
    }
    if (!budowa_) ButtonOK.SetFocus();
  };
  CheckBoxDwie.OnClick = [this](ui::Component*) { DwieWarstwyClick(); };
  PrzyciskiDialogiPodpor(*this, ButtonOK, SpeedButtonAnuluj);
  ButtonOK.SetHint("Przyjęcie danych i wybieranie węzłów");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  PodlaczNastepnyTyp(*this, UpDownNext, e, nastepny_, "Następny typ podpory");
  RysujIKlawisze(e, SpeedButtonRysuj, Rysuj, ButtonOK, SpeedButtonHelp, pokaz, false, true);
  PodlaczBaze(pokaz);

  if (CheckBoxNad.Checked()) CheckBoxNad.OnClick(&CheckBoxNad);
  // A shown or rewritten type of two layers opens with them, its upper unit
  // weight shown (in yellow when shown), and stays of two layers.
  if (dwieWarstwy && GroupBoxDwie.Visible()) {
    CheckBoxDwie.SetChecked(true);
    GroupBoxDwie.SetEnabled(false);
    zmianaKlasy_ = true;
    EditEg.SetText(FormatujLiczbe(e_.Liczby, 0, p.GornyModul) + " MPa");
    zmianaKlasy_ = false;
    if (p.GornyWymiarY > 0) EditCwg.SetText(WartoscDialogiPodpor(e_, p.GornyWymiarY, " kN/m^3"));
  }
  // The footing of a stored wall.
  if (preset && p.ModulC > 0) CheckBoxFund.SetChecked(true);
  // The stored heights and thicknesses with five significant digits.
  const auto dlugosc = [this](double v) { return FormatujPole(e_.Liczby, 0, 5, 2, v) + " m"; };
  if (gorna) {
    CheckBoxPgG.SetChecked(p.GornyPrzegubGora);
    EditHg.SetText(dlugosc(p.GornaWysokosc));
    if (p.GornyWymiarX > 0) EditGg.SetText(dlugosc(p.GornyWymiarX));
  }
  if (preset && p.DolnaWysokosc > 0) EditHd.SetText(dlugosc(p.DolnaWysokosc));
  if (preset && p.DolnyWymiarX > 0) EditGd.SetText(dlugosc(p.DolnyWymiarX));
  if (preset && p.ModulC > 0) {
    EditCo.SetText(WartoscDialogiPodpor(e_, p.ModulC, " MPa/m"));
    EditSzerF.SetText(FormatujPole(e_.Liczby, 0, 5, 2, p.FundamentX) + " m");
  }
  if (pokaz) {
    // The stored values, read-only: the hinges where the type has them; a
    // member of no class shows the name of its masonry in place of the
    // list; the footing group only for a footing.
    CheckBoxPodZ.SetChecked(p.DolnyPodatnyZ);
    CheckBoxNad.SetVisible(false);
    CheckBoxFund.SetVisible(false);
    for (ui::CheckBox* c : {&CheckBoxPgG, &CheckBoxPdG, &CheckBoxPdD, &CheckBoxPodZ}) c->SetVisible(c->Checked());
    const auto nazwaMuru = [](ui::ComboBox& lista, ui::Label& etykieta, int klasy, const char kod[2]) {
      if (lista.ItemIndex() < klasy) return;
      lista.SetVisible(false);
      etykieta.SetCaption(NazwaMuru(kod[0], kod[1]));
    };
    nazwaMuru(ComboBoxEg, LabelBg, klasy, p.KodMuruGornego);
    nazwaMuru(ComboBoxEd, LabelBd, klasy, p.KodMuruDolnego);
    GroupBoxNad.SetVisible(p.GornaWysokosc > 0);
    GroupBoxFund.SetVisible(p.ModulC > 0);
    GroupBoxFund.SetCaption(" Fundament ");
    TrybPokazu(*this, EditOpis, SpeedButtonAnuluj, e,
               {&EditEg, &EditHg, &EditGg, &EditEd, &EditHd, &EditGd, &EditCW, &EditSztT, &EditRed, &EditCo,
                &EditSzerF, &EditCwg});
    for (ui::GroupBox* g : {&GroupBoxNad, &GroupBoxPod, &GroupBoxFund}) g->SetEnabled(false);
  }
  if (przepisanie) EditOpis.SetText(p.Nazwa.Tekst());
  Strzalki();
  zmianaKlasy_ = false;
  budowa_ = false;
  Opisz();
  RysujSzkic();
}

// The groups from the top, each 4 pixels below the one before: the upper
// part (the box "  Ściana NAD" and the wall above or the two-layer group
// under it), the wall under the plate, the in-plane stiffness (in a wall
// model it follows the description row instead of the upper part), the
// transfer slabs, the Enter label, the footing box and 3 pixels under it
// the footing while it is ticked, and the pick. The frame reaches the last
// group the mode shows: the pick's in define mode, else the footing's, else
// the transfer slabs' (show mode) or the footing box (rewrite mode), 4
// pixels below.
void TFormSciana::Opisz() {
  const ui::Group gorna(GroupBoxNad,
                        {ui::Row{&LabelBg, &ComboBoxEg, &CheckBoxPgG},
                         ui::Row{PoleZNapisem(LabelEg, EditEg, UpDownEg), PoleZNapisem(LabelHg, EditHg, UpDownHg), PoleZNapisem(LabelGg, EditGg, UpDownGg)},
                         ui::Row{&LabelCwG, ui::Spin(EditCwg, UpDownCwG, 10)}});
  const ui::Group dwie(GroupBoxDwie, {&CheckBoxDwie});
  const ui::Group dolna(GroupBoxPod,
                        {ui::Row{&LabelBd, &ComboBoxEd},
                         ui::Grid(3, {&LabelEd, ui::Spin(EditEd, UpDownEd, 10), &CheckBoxPdG,
                                      &LabelHd, ui::Spin(EditHd, UpDownHd, 10), &CheckBoxPdD,
                                      &LabelGd, ui::Spin(EditGd, UpDownGd, 10), &CheckBoxPodZ,
                                      ui::Column{&LabelCW, &LabelCW2}.Gap(0), ui::Spin(EditCW, UpDownCW, 10), ui::Empty()})});
  const ui::Item sztywnosc = ui::Item(ui::Group(GroupBoxSztT, ui::Row{ui::Chars(EditSztT, 15), &SpeedButtonHelp2})).Collapse();
  const ui::Group stropy = GrupaStropow(GroupBoxTr, LabelRed, LabelRed2, EditRed, UpDownRed, CheckBoxZarys);
  const ui::Item fundament = ui::Item(ui::Group(GroupBoxFund, ui::Row{&LabelCo, ui::Spin(EditCo, UpDownCo, 10),
                                                                      ui::Column{&LabelSzerF, &LabelSzerF2}.Gap(0),
                                                                      ui::Spin(EditSzerF, UpDownSzerF, 10)}))
                                 .Collapse();
  const ui::Item wybor = ui::Item(ui::Group(GroupBoxWybor, {ui::Row{&RadioButtonOdcinek, &RadioButtonLamana, &RadioButtonLukiem},
                                                            &CheckBoxYY}))
                             .Collapse();
  // What follows the transfer slabs, by the mode: the pick under the
  // footing (define); the footing box 4 pixels above the frame's bottom
  // while the footing is hidden (rewrite); in show mode, where the boxes
  // are hidden, the footing group of a stored footing, else nothing but 4
  // pixels.
  const bool pokazBezFundamentu = pokaz_ && !GroupBoxFund.Visible();
  const ui::Item enter = pokazBezFundamentu ? ui::Item(&LabelEnter).Collapse() : ui::Item(&LabelEnter);
  const ui::Item pole_fund = pokazBezFundamentu ? ui::Item(&CheckBoxFund).Collapse() : ui::Item(&CheckBoxFund);
  const ui::Item dol = !GroupBoxWybor.Visible() && !pokaz_
                           ? ui::Item(ui::Column{pole_fund, ui::Stack{fundament, ui::Space(0, 1)}}.Gap(3))
                           : ui::Item(ui::Column{pole_fund, fundament}.Gap(pokaz_ ? 0 : 3));
  const bool tarcza = e_.TypModelu() == Tarcza;
  const ui::Item gora = tarcza ? ui::Item(ui::Column{sztywnosc, ui::Item(&CheckBoxNad).Collapse(), ui::Item(gorna).Collapse(),
                                                     ui::Item(dwie).Collapse()}.Gap(4))
                               : ui::Item(ui::Column{ui::Item(&CheckBoxNad).Collapse(), ui::Item(gorna).Collapse(),
                                                     ui::Item(dwie).Collapse()}.Gap(4));
  const ui::Item srodek = tarcza ? ui::Item(dolna) : ui::Item(ui::Column{dolna, sztywnosc}.Gap(4));
  OpiszRamke(*this, LabelOpis, EditOpis, SpeedButton1, SpeedButtonHelp, Bevel1, Bevel2, PaintBox1,
             ui::Column{gora, srodek, stropy,
                        pokazBezFundamentu ? ui::Item(ui::Stack{ui::Space(0, 0), ui::Column{enter, pole_fund, fundament, wybor}})
                                           : ui::Item(ui::Column{enter, dol, wybor}.Gap(4))}
                 .Gap(4),
             {ui::Item(&SpeedButtonZapisz).Collapse(), ui::Item(&SpeedButtonCzytaj).Collapse(),
              ui::Item(&SpeedButtonZmien).Collapse(),
              ui::Row{ui::Item(&SpeedButtonRysuj).Collapse(), ui::Item(&UpDownNext).Collapse()}.Gap(4),
              ui::Item(&SpeedButtonAnuluj).Collapse(), &ButtonOK});
}

void TFormSciana::Strzalki() {
  const auto krok = [this](ui::Edit& pole, ui::UpDown& s, double k, double min, double max,
                           std::function<std::string(double)> pokaz) {
    s.SetVisible(!pokaz_);
    PoleLiczbowe(
        e_, pole, s, LabelEnter, ButtonOK, false, k, [min, max](double v) { return std::clamp(v, min, max); }, pokaz,
        [this, pokaz](ui::Edit& p) { p.SetText(pokaz(TekstNaLiczbe(e_.Liczby, p.Text()))); });
  };
  const auto jednostka = [this](const char* j) {
    return [this, j](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + j; };
  };
  constexpr double bez = std::numeric_limits<double>::infinity();
  krok(EditHg, UpDownHg, 0.1, 0.1, bez, jednostka(" m"));
  krok(EditHd, UpDownHd, 0.1, 0.1, bez, jednostka(" m"));
  krok(EditSzerF, UpDownSzerF, 0.1, 0.1, bez, jednostka(" m"));
  krok(EditGg, UpDownGg, 0.01, 0.1, bez, jednostka(" m"));
  krok(EditGd, UpDownGd, 0.01, 0.1, bez, jednostka(" m"));
  krok(EditCo, UpDownCo, 10, 10, bez, jednostka(" MPa/m"));
  krok(EditCW, UpDownCW, 1, 1, bez, jednostka(" kN/m^3"));
  krok(EditCwg, UpDownCwG, 1, 1, bez, jednostka(" kN/m^3"));
  UpDownCwG.SetVisible(!pokaz_ && EditCwg.Visible());
  // A modulus stepped is no class of the list: the upper one "Inny", the
  // lower one too unless it is masonry (the field's change says so).
  krok(EditEg, UpDownEg, 100, 100, bez, [this](double v) { return FormatujPole(e_.Liczby, 0, 8, 4, v) + " MPa"; });
  krok(EditEd, UpDownEd, 100, 100, bez, [this](double v) { return FormatujPole(e_.Liczby, 0, 8, 4, v) + " MPa"; });
  // Enter writes the reduction with two decimals.
  PoleLiczbowe(
      e_, EditRed, UpDownRed, LabelEnter, ButtonOK, false, 0.1, [](double v) { return std::clamp(v, 0.1, 1.0); },
      [this](double v) { return FormatujLiczbe(e_.Liczby, 1, v); },
      [this](ui::Edit& p) { p.SetText(FormatujLiczbe(e_.Liczby, 2, TekstNaLiczbe(e_.Liczby, p.Text()))); });
  UpDownRed.SetVisible(!pokaz_);
}

void TFormSciana::ListaGornej(bool mur) {
  ComboBoxEg.Items().Clear();
  for (const char* k : e_.Beton.BetonWgEN ? std::vector<const char*>(std::begin(kKlasyEN), std::end(kKlasyEN))
                                          : std::vector<const char*>(std::begin(kKlasyPN), std::end(kKlasyPN)))
    ComboBoxEg.Items().Add(k);
  ComboBoxEg.Items().Add("Inny");
  if (mur) ComboBoxEg.Items().Add("Mur");
}

void TFormSciana::DwieWarstwyClick() {
  const bool dwie = CheckBoxDwie.Checked();
  const int indeks = ComboBoxEg.ItemIndex();
  ListaGornej(dwie);
  ComboBoxEg.SetItemIndex(std::min(indeks, ComboBoxEg.Items().Count() - 1));
  CheckBoxNad.SetVisible(!dwie && e_.TypModelu() != Tarcza);
  GroupBoxNad.SetVisible(dwie || Nad());
  GroupBoxNad.SetCaption(dwie ? " Górna część ściany " : "");
  GroupBoxPod.SetCaption(dwie ? " Dolna część ściany " : " Ściana POD płytą ");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelCwG, &EditCwg}) c->SetVisible(dwie);
  UpDownCwG.SetVisible(dwie && !pokaz_);
  for (ui::CheckBox* c : {&CheckBoxPodZ, &CheckBoxPdG}) c->SetVisible(!dwie && (!pokaz_ || c->Checked()));
  if (dwie) {
    // The upper layer starts as the lower wall, its masonry too.
    EditCwg.SetText(EditCW.Text());
    ComboBoxEg.SetItemIndex(std::min(ComboBoxEd.ItemIndex(), ComboBoxEg.Items().Count() - 1));
    zmianaKlasy_ = true;
    if (!pokaz_) EditEg.SetText(EditEd.Text());
    zmianaKlasy_ = false;
    const TTypPodpory& p = e_.BiezacyTypPodpory;
    e_.Podpory.KodyMuruSciany[0] = p.KodMuruDolnego[0];
    e_.Podpory.KodyMuruSciany[1] = p.KodMuruDolnego[1];
    // The lower layer goes back to the task's concrete.
    const int klasy = static_cast<int>(e_.Beton.BetonWgEN ? std::size(kKlasyEN) : std::size(kKlasyPN));
    if (!budowa_ && BetonBudowlany(odniesienie_.Rodzaj) && odniesienie_.Klasa >= 1 && odniesienie_.Klasa <= klasy) {
      ComboBoxEd.SetItemIndex(odniesienie_.Klasa - 1);
      ZmianaDolnej();
    }
  }
}

// The upper list: a class gives its modulus; beyond the classes the upper
// masonry codes go blank, "Inny" gives the modulus last confirmed under it
// and "Mur" the catalogue's unit.
void TFormSciana::ZmianaGornej() {
  const int i = ComboBoxEg.ItemIndex();
  const int klasy = static_cast<int>(e_.Beton.BetonWgEN ? std::size(kKlasyEN) : std::size(kKlasyPN));
  if (i < 0) return;
  const bool poprzednio = zmianaKlasy_;
  zmianaKlasy_ = true;
  StanPodpor& s = e_.Podpory;
  if (s.ModulMuru == 0) s.ModulMuru = 6000;
  if (s.CiezarMuru == 0) s.CiezarMuru = 18;
  if (i < klasy) {
    EditEg.SetText(FormatujPole(e_.Liczby, 0, 8, 4, ModulSprezystosciBetonu(e_, i + 1)) + " MPa");
  } else {
    s.KodyMuruSciany[0] = s.KodyMuruSciany[1] = ' ';
    if (i == klasy) {
      if (s.ModulInny > 0) EditEg.SetText(FormatujLiczbe(e_.Liczby, 0, s.ModulInny) + " MPa");
    } else {
      MurZKatalogu(EditEg, EditCwg, EditGg, s.KodyMuruSciany);
    }
    if (!budowa_) EditEg.SetFocus();
  }
  zmianaKlasy_ = poprzednio;
}

// The catalogue's unit for a member: its modulus, unit weight and (where
// the unit gives one) thickness, and its group and item into `kody`;
// cancelled, the fields stay as they were.
void TFormSciana::MurZKatalogu(ui::Edit& modul, ui::Edit& ciezar, ui::Edit& grubosc, char* kody) {
  WybranyMur m;
  if (!WybierzMur(Left(), Top(), m)) return;
  modul.SetText(FormatujLiczbe(e_.Liczby, 0, m.E) + " MPa");
  ciezar.SetText(WartoscDialogiPodpor(e_, m.Ciezar, " kN/m^3"));
  if (m.Grubosc > 0) grubosc.SetText(WartoscDialogiPodpor(e_, m.Grubosc, " m"));
  kody[0] = m.Grupa;
  kody[1] = m.Pozycja;
}

// The lower list: a class gives its modulus and the weight of concrete,
// "Inny" the modulus last confirmed under it, the masonry item the
// catalogue's unit and its code. A masonry wall is hinged at both ends.
void TFormSciana::ZmianaDolnej() {
  const int i = ComboBoxEd.ItemIndex();
  const int klasy = ComboBoxEd.Items().Count() - 2;
  const bool poprzednio = zmianaKlasy_;
  zmianaKlasy_ = true;
  StanPodpor& s = e_.Podpory;
  if (s.ModulMuru == 0) s.ModulMuru = 6000;
  if (s.CiezarMuru == 0) s.CiezarMuru = 18;
  if (i >= 0 && i < klasy) {
    EditEd.SetText(FormatujPole(e_.Liczby, 0, 8, 4, ModulSprezystosciBetonu(e_, i + 1)) + " MPa");
    EditCW.SetText("25 kN/m^3");
  } else if (i == klasy) {
    if (s.ModulInny > 0) EditEd.SetText(FormatujLiczbe(e_.Liczby, 0, s.ModulInny) + " MPa");
    if (!budowa_) EditEd.SetFocus();
  } else if (i == klasy + 1) {
    MurZKatalogu(EditEd, EditCW, EditGd, s.KodyMuruSciany + 2);
    if (!budowa_) EditEd.SetFocus();
  }
  PrzegubyMuru(CheckBoxPdG, CheckBoxPdD, i == klasy + 1);
  zmianaKlasy_ = poprzednio;
}

// The description code of a wall: "SC_", the lower thickness in centimetres,
// the class without its "/", the height in centimetres, the hinges at the
// bottom and the top as 0 (hinged) or 1; the wall above after it.
std::string TFormSciana::KodOpisu() const {
  std::string k = DwieWarstwy() ? "SCw_" : "SC_";
  (((((k += Cm(e_, EditGd)) += '_') += KlasaKodu(ComboBoxEd)) += '_') += Cm(e_, EditHd)) += '_';
  (k += PrzegubDialogiPodpor(CheckBoxPdD)) += PrzegubDialogiPodpor(CheckBoxPdG);
  if (CheckBoxNad.Visible() && CheckBoxNad.Checked()) (((k += '_') += Cm(e_, EditHg)) += "_1") += PrzegubDialogiPodpor(CheckBoxPgG);
  return k;
}

void TFormSciana::ButtonOKClick() {
  if (!SprawdzPola()) return;
  if (EditOpis.Text().empty()) EditOpis.SetText(KodOpisu());
  e_.Podpory.OdbierzYYSciany = CheckBoxYY.Visible() && CheckBoxYY.Checked();
  e_.Podpory.SposobWyboruSciany[0] = RadioButtonOdcinek.Checked();
  e_.Podpory.SposobWyboruSciany[1] = RadioButtonLamana.Checked();
  e_.Podpory.SposobWyboruSciany[2] = RadioButtonLukiem.Checked();
  // The modulus typed under "Inny" or for masonry is offered next time.
  const int klasy = ComboBoxEd.Items().Count() - 2;
  if (ComboBoxEd.ItemIndex() == klasy) e_.Podpory.ModulInny = TekstNaLiczbe(e_.Liczby, EditEd.Text());
  else if (ComboBoxEd.ItemIndex() == klasy + 1) e_.Podpory.ModulMuru = TekstNaLiczbe(e_.Liczby, EditEd.Text());
  KoniecPrzegladaniaPrzyOK(e_);
  SetModalResult(ui::mrOk);
}

bool TFormSciana::SprawdzPola() {
  // The upper layer of a wall of two layers is checked as a wall above.
  const bool g = (CheckBoxNad.Visible() && CheckBoxNad.Checked()) || DwieWarstwy();
  const bool f = CheckBoxFund.Checked();
  if (!Sprawdz(e_, {{g, &EditEg, "Moduł nie może być zerem", "29900 MPa"},
                {g, &EditHg, "Wysokość nie może być zerem", "3,5 m"},
                {g, &EditGg, "Grubość nie może być zerem", "0,25 m"},
                {true, &EditEd, "Moduł nie może być zerem", "29900 MPa"},
                {true, &EditHd, "Wysokość nie może być zerem", "3,5 m"},
                {true, &EditGd, "Grubość nie może być zerem", "0,25 m"},
                {f, &EditCo, "Moduł Winklera nie może być zerem", "10 MPa/m"},
                {f, &EditSzerF, "Szerokość fundamentu nie może być zerem", "1 m"},
                {!f, &EditRed, "Redukcja sztywności nie może być zerem", "1"}}))
    return false;
  if (EditSztT.Visible() && TekstNaLiczbe(e_.Liczby, EditSztT.Text()) < 0) {
    KomunikatEdytora(e_, "BŁĄD", "Sztywność nie może być ujemna", "", "OK");
    EditSztT.SetText("4000 kN/mm/mb");
    EditSztT.SetFocus();
    return false;
  }
  return true;
}

TTypPodpory TFormSciana::Typ() const {
  TTypPodpory t{};
  t.Nazwa.Ustaw(EditOpis.Text());
  const bool dwie = DwieWarstwy();
  t.Rodzaj = dwie ? kPodporaScianaDwuwarstwowa : kPodporaSciana;
  t.NormaBetonu = e_.Beton.BetonWgEN ? 2 : 1;
  const char* kody = e_.Podpory.KodyMuruSciany;
  t.KodMuruGornego[0] = kody[0], t.KodMuruGornego[1] = kody[1];
  t.KodMuruDolnego[0] = kody[2], t.KodMuruDolnego[1] = kody[3];
  if ((CheckBoxNad.Visible() && CheckBoxNad.Checked()) || dwie) {
    t.GornyPrzegubGora = CheckBoxPgG.Checked();
    t.GornyModul = TekstNaLiczbe(e_.Liczby, EditEg.Text());
    t.GornaWysokosc = TekstNaLiczbe(e_.Liczby, EditHg.Text());
    t.GornyWymiarX = TekstNaLiczbe(e_.Liczby, EditGg.Text());
    if (dwie) t.GornyWymiarY = TekstNaLiczbe(e_.Liczby, EditCwg.Text());  // the upper layer's unit weight
  }
  // The two layers meet inside the wall: no hinge there.
  t.DolnyPrzegubGora = !dwie && CheckBoxPdG.Checked();
  t.DolnyPodatnyZ = CheckBoxPodZ.Checked();
  t.DolnyPrzegubDol = CheckBoxPdD.Checked();
  t.DolnyModul = TekstNaLiczbe(e_.Liczby, EditEd.Text());
  t.DolnaWysokosc = TekstNaLiczbe(e_.Liczby, EditHd.Text());
  t.DolnyWymiarX = TekstNaLiczbe(e_.Liczby, EditGd.Text());
  t.CiezarDolnego = TekstNaLiczbe(e_.Liczby, EditCW.Text());
  if (CheckBoxFund.Checked()) {
    t.ModulC = TekstNaLiczbe(e_.Liczby, EditCo.Text());
    t.FundamentX = TekstNaLiczbe(e_.Liczby, EditSzerF.Text());
  } else {
    t.FundamentX = TekstNaLiczbe(e_.Liczby, EditRed.Text());
  }
  if (EditSztT.Visible()) t.Sztywnosci[0] = static_cast<float>(TekstNaLiczbe(e_.Liczby, EditSztT.Text()));
  UstawStopnieSciany(t, e_.TypModelu());
  return t;
}

// --- Usuwanie podpór ---------------------------------------------------------

TFormUsunPod::TFormUsunPod(Edytor& e, const Skladowe& obecne) : Form("TFormUsunPod") {
  SetCaption("Usuwanie podpór");
  SetBorderStyle(ui::bsDialog);
  Label1.SetCaption("o kierunku");
  Label2.SetCaption("wokół");
  ui::CheckBox* pola[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
  const TypModeluZadania typ = e.TypModelu();
  const bool bezObrotow = typ == KrataPlaska || typ == Krata3D || typ == OsiowaSymetria || typ == Tarcza;
  for (int k = 0; k < 6; ++k) {
    pola[k]->SetCaption(kOsieDialogiPodpor[k]);
    pola[k]->SetVisible(obecne[k] && !(k >= 3 && bezObrotow));
    pola[k]->SetChecked(pola[k]->Visible());
    pola[k]->SetHint(std::string(k < 3 ? "Składowa liniowa w kierunku osi " : "Utwierdzenie wokół osi ") + "XYZ"[k % 3]);
    pola[k]->OnClick = [this](ui::Component*) { ButtonUsun.SetFocus(); };
  }
  Label2.SetVisible(!bezObrotow);
  SpeedButton2.SetCaption("Z");
  SpeedButton2.SetHint("Zmiana ustaleń");
  SpeedButton2.OnClick = [this](ui::Component*) {
    Odwroc({&CheckBoxX, &CheckBoxY, &CheckBoxZ});
    ButtonUsun.SetFocus();
  };
  SpeedButton1.SetCaption("Z");
  SpeedButton1.SetHint("Zmiana ustaleń");
  SpeedButton1.SetVisible(!bezObrotow);
  SpeedButton1.OnClick = [this](ui::Component*) {
    Odwroc({&CheckBoxXx, &CheckBoxYy, &CheckBoxZz});
    ButtonUsun.SetFocus();
  };
  CheckBoxZbedne.SetCaption("Usuń opis zbędnych typów");
  PrzyciskiDialogiPodpor(*this, ButtonUsun, SpeedButtonAnuluj);
  ButtonUsun.SetHint("Usuwanie wskazanych składowych w wybranych podporach");
  ButtonUsun.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  // The prompter as the dialog opens, then the focus on OK; Backspace on
  // OK is the "?".
  OnActivate = [this](ui::Component*) { ButtonUsun.SetFocus(); };
  PoradaDialogu(e, *this, SpeedButtonHelp, ButtonUsun, "Podpory/Usuń", "Podpory/Usuń");
  KlawiszeNaOK(e, ButtonUsun, SpeedButtonHelp);
  ui::Describe(*this, {ui::Grid(2, {&Label1, &Label2, &CheckBoxX, &CheckBoxXx, &CheckBoxY, &CheckBoxYy, &CheckBoxZ,
                                    &CheckBoxZz, &SpeedButton2, &SpeedButton1})
                           .Gap(4),
                       &CheckBoxZbedne, ui::Row{&ButtonUsun, &SpeedButtonAnuluj, &SpeedButtonHelp}});
}

Skladowe TFormUsunPod::DoUsuniecia() const {
  const ui::CheckBox* pola[6] = {&CheckBoxX, &CheckBoxY, &CheckBoxZ, &CheckBoxXx, &CheckBoxYy, &CheckBoxZz};
  Skladowe s{};
  for (int k = 0; k < 6; ++k) s[k] = pola[k]->Visible() && pola[k]->Checked();
  return s;
}

namespace {

// The column and wall dialogs as a user fills them in, every group shown:
// in a plate with the member above and the footing ticked; the wall also
// of two layers, and in a wall model, where its in-plane stiffness leads.
template <class Zaznacz>
std::unique_ptr<ui::FormSample> ProbkaSciany(TypModeluZadania model, Zaznacz zaznacz) {
  return ui::MakeSample<Edytor>([model, zaznacz](Edytor& e) {
    e.Naglowek().TypModelu = model;
    auto f = std::make_unique<TFormSciana>(e);
    zaznacz(*f);
    return f;
  });
}

// The smaller kind dialogs in a 3-D frame, where every component and
// rotation is offered; the elastic one with its rotations shown.
template <class F>
std::unique_ptr<ui::FormSample> ProbkaRamy(std::function<void(F&)> zaznacz = {}) {
  return ui::MakeSample<Edytor>([zaznacz](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    auto f = std::make_unique<F>(e);
    if (zaznacz) zaznacz(*f);
    return f;
  });
}
const ui::FormRegistration kRejestracjaSztywnej{"Tobrin6", "TFormSztywna", [] { return ProbkaRamy<TFormSztywna>(); }};
const ui::FormRegistration kRejestracjaFundamentu{"Tobrin6", "TFormFund", [] { return ProbkaRamy<TFormFund>(); }};
const ui::FormRegistration kRejestracjaPodatnej{"Tobrin6", "TFormPodatna", [] {
  return ProbkaRamy<TFormPodatna>([](TFormPodatna& f) {
    if (f.RadioButtonUtw.Visible()) f.RadioButtonUtw.Click();
    for (ui::CheckBox* c : {&f.CheckBoxX, &f.CheckBoxXX})
      if (c->Visible() && !c->Checked()) c->Click();
  });
}};
const ui::FormRegistration kRejestracjaUsuwaniaPodpor{"Tobrin6", "TFormUsunPod", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormUsunPod>(e, Skladowe{true, true, true, true, true, true});
  });
}};

const ui::FormRegistration kRejestracjaSlupa{"Tobrin6", "TFormSlup", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Plyta;
    auto f = std::make_unique<TFormSlup>(e);
    f->CheckBoxSlupG.Click();
    f->CheckBoxFund.Click();
    return f;
  });
}};
const ui::FormRegistration kRejestracjaSciany{"Tobrin6", "TFormSciana", [] {
  return ProbkaSciany(TypModeluZadania::Plyta, [](TFormSciana& f) {
    f.CheckBoxNad.Click();
    f.CheckBoxFund.Click();
  });
}};
const ui::FormRegistration kRejestracjaScianyDwuwarstwowej{"Tobrin6", "TFormSciana/dwie warstwy", [] {
  return ProbkaSciany(TypModeluZadania::Plyta, [](TFormSciana& f) { f.CheckBoxDwie.Click(); });
}};
const ui::FormRegistration kRejestracjaScianyTarczy{"Tobrin6", "TFormSciana/tarcza", [] {
  return ProbkaSciany(TypModeluZadania::Tarcza, [](TFormSciana& f) { f.CheckBoxFund.Click(); });
}};

}  // namespace

}  // namespace qd6::edytor
