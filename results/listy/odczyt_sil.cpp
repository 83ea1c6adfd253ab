// The read-out dialog of bar forces and bar stresses and the marks of its
// pick.
#include "results/listy/odczyt_sil.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/listy/otwieracze.h"
#include "results/sily_pretow.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

bool Krata(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
}

bool PretNaRysunku(const Wyniki& w, std::int32_t n) {
  const auto& P = w.Rysunek.PunktyEkranu;
  const std::int32_t ile = static_cast<std::int32_t>(P.size());
  if (n < 1 || n > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const TPret& p = w.ElementyPretowe[n - 1];
  return p.Wezel1 >= 1 && p.Wezel2 >= 1 && p.Wezel1 <= ile && p.Wezel2 <= ile && PretWidoczny(w, n);
}

std::string Odleglosc(const Wyniki& w, double d) { return FormatujWartosc(w.Liczby, 0, 4, 2, d) + " m"; }

}  // namespace

std::int32_t PretPodKliknieciem(const Wyniki& w, ui::TPoint punkt, double& polozenie) {
  const auto& P = w.Rysunek.PunktyEkranu;
  std::int32_t najblizszy = 0;
  double najmniejsza = TolerancjaKlikniecia() + 0.5;
  polozenie = 0;
  for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    if (!PretNaRysunku(w, n)) continue;
    const TPret& p = w.ElementyPretowe[i];
    const ui::TPoint a = P[p.Wezel1 - 1], b = P[p.Wezel2 - 1];
    const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) continue;
    const double t = std::clamp(((punkt.X - a.X) * dx + (punkt.Y - a.Y) * dy) / l2, 0.0, 1.0);
    const double d = std::hypot(punkt.X - (a.X + t * dx), punkt.Y - (a.Y + t * dy));
    if (d < najmniejsza) {
      najmniejsza = d;
      najblizszy = n;
      polozenie = t;
    }
  }
  return najblizszy;
}

double PolozenieOdWezla(const Wyniki& w, std::int32_t pret, double t, double d) {
  const double L = DlugoscPreta(w, pret);
  const double x = L > 0 ? std::clamp(d / L, 0.0, 1.0) : 0.0;
  return t < 0.5 ? x : 1 - x;
}

bool OdczytCalychPretow(const Wyniki& w, bool sily) {
  return Krata(w) || (sily && w.Listy.PelneMenu && w.Listy.OpcjeOdczytuSil.Pole(12) == 4);
}

bool DodajOdczytyPretow(Wyniki& w, bool sily, const std::vector<std::int32_t>& elementy, ui::TPoint klik) {
  const TOpcjeOdczytu& o = sily ? w.Listy.OpcjeOdczytuSil : w.Listy.OpcjeOdczytuNaprezenPretow;
  return DodajMiejscaPretow(w, sily ? kOdczytSilPretow : kOdczytNaprezenPretow, OdczytCalychPretow(w, sily),
                            w.Listy.PelneMenu && o.Pole(18) ? std::max(0.0, o.Odleglosc) : -1.0, elementy, klik);
}

bool DodajMiejscaPretow(Wyniki& w, RodzajMiejsca rodzaj, bool calych, double odleglosc,
                        const std::vector<std::int32_t>& elementy, ui::TPoint klik) {
  auto& miejsca = w.Rysunek.MiejscaOdczytu;
  const std::size_t przed = miejsca.size();
  auto dodaj = [&](std::int32_t pret, std::int32_t wezel, double polozenie) {
    TMiejsceOdczytu m;
    m.Rodzaj = rodzaj;
    m.Element = pret;
    m.Wezel = wezel;
    m.Polozenie = polozenie;
    miejsca.push_back(m);
  };
  if (elementy.empty()) {
    // A click on a bar away from its nodes reads at the clicked place, or
    // at the kept distance from the bar's nearer end node.
    double t = 0;
    const std::int32_t pret = PretPodKliknieciem(w, klik, t);
    if (pret == 0) return false;
    if (odleglosc >= 0) t = PolozenieOdWezla(w, pret, t, odleglosc);
    dodaj(pret, 0, t);
  } else if (calych) {
    for (std::int32_t pret : elementy)
      if (PretNaRysunku(w, pret)) dodaj(pret, 0, 0);
  } else {
    // Each shown bar meeting a picked node, read at that end.
    for (std::int32_t n : elementy)
      for (std::size_t i = 0; i < w.ElementyPretowe.size(); ++i) {
        const TPret& p = w.ElementyPretowe[i];
        const std::int32_t pret = static_cast<std::int32_t>(i + 1);
        if ((p.Wezel1 != n && p.Wezel2 != n) || !PretNaRysunku(w, pret)) continue;
        dodaj(pret, n, p.Wezel1 == n ? 0.0 : 1.0);
      }
  }
  return miejsca.size() > przed;
}

// ---------------------------------------------------------------- TFormOdczytSW

TFormOdczytSW::TFormOdczytSW(Wyniki& w, bool sily, OknoOdczytu okno)
    : Form("TFormOdczytSW"), w_(w), sily_(sily), okno_(std::move(okno)) {
  SetCaption(sily ? "Odczyt sił wewnętrznych" : "Odczyt naprężeń");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ZbudujPrzyciski();
  ZbudujTrybyOdczytu();
  ZbudujPoleOdleglosci();
  ZbudujSkladowe();
  PodlaczPrzyciski();
  PodlaczTrybyOdczytu();
  PodlaczPoleOdleglosci();
  PodlaczSkladowe();
  Opisz();
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

// The buttons on the right and the notes under the boxes.
void TFormOdczytSW::ZbudujPrzyciski() {
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Kasowanie wcześniejszych odczytów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór miejsca");
  Label3.SetCaption("Należy odczytać tylko jeden pręt");
  Label3.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
}

// The kinds of read-out.
void TFormOdczytSW::ZbudujTrybyOdczytu() {
  const std::pair<ui::RadioButton*, std::pair<const char*, const char*>> tryby[] = {
      {&RadioButtonOdczyt, {"Odczyt", "Odczyt wybranych składowych"}},
      {&RadioButtonPelny, {"Pełny odczyt", "Odczyt wartości dla wybranych składowych wiodących"}},
      {&RadioButtonZera, {"Miejsca zerowe", "Miejsca zerowe pokazywanej składowej"}},
      {&RadioButtonLista, {"Pełna lista", "Lista wartości dla wszystkich wariantów"}},
      {&RadioButtonZmienne, {"Składniki obwiedni", "Numery i wartości wariantów zmiennych"}}};
  for (const auto& [b, t] : tryby) {
    b->SetCaption(t.first);
    b->SetHint(t.second);
  }
  RadioButtonOdczyt.SetChecked(true);
}

// The value at a distance from the node.
void TFormOdczytSW::ZbudujPoleOdleglosci() {
  CheckBoxPrzyW.SetCaption("Wartość przy węźle");
  CheckBoxPrzyW.SetHint("Odczytywanie wartości w zadanej odległości od węzła");
  Label1.SetCaption("Odległość");
  Label2.SetCaption("od węzła");
  EditOdW.SetText("0 m");
  EditOdW.SetHint("Odległość od wezła");
  UpDownD.Min = -100;
  UpDownD.Max = 100;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditOdW, &UpDownD, &Label1, &Label2}) c->SetVisible(false);
}

// The components, the section outline and the kind of values.
void TFormOdczytSW::ZbudujSkladowe() {
  GroupBox2.SetCaption(" Składowe ");
  SpeedButtonZmien.SetCaption("Z");
  SpeedButtonZmien.SetHint("Zmiana ustaleń");
  static const char* const napisy[6] = {"Siła N", "Siła Ty`", "Siła Tz`", "Moment Ms", "Moment My`", "Moment Mz`"};
  const auto b = Boksy();
  for (int k = 0; k < 6; ++k) {
    b[k]->SetCaption(napisy[k]);
  }
  CheckBoxRys.SetCaption("Zarys przekroju");
  RadioButtonChar.SetCaption("Charakterystyczne");
  RadioButtonObl.SetCaption("Obliczeniowe");
}

// The components over the kind of values at the left, the kinds of
// read-out over the distance from the node in the middle, the buttons at the
// right; the notes under them. Each box is wide enough for the names the
// model type and the stresses give it.
void TFormOdczytSW::Opisz() {
  auto boks = [](ui::CheckBox& c, std::initializer_list<std::string> t) { return ui::Item(&c).Texts(t); };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBox2,
                                    {ui::Row{ui::Stretch(), &SpeedButtonZmien},
                                     boks(CheckBoxX, {"Sigma +"}),
                                     boks(CheckBoxY, {"Siła T", "Siła Tz`", "Sigma -"}),
                                     boks(CheckBoxZ, {"Siła T", "Siła Ty`", "Tau ty", "Tau t"}),
                                     boks(CheckBoxXx, {"Tau tz", "Tau t"}),
                                     boks(CheckBoxYy, {"Moment Mg", "Moment Mz`", "Tau ts"}),
                                     boks(CheckBoxZz, {"Moment Mg", "Moment My`"}),
                                     boks(CheckBoxRys, {"Układ XYZ"})}),
                          ui::Group(GroupBox3, {&RadioButtonChar, &RadioButtonObl})},
               ui::Column{ui::Group(GroupBox1, {&RadioButtonOdczyt, &RadioButtonPelny, &RadioButtonZera, &RadioButtonLista,
                                                ui::Item(&RadioButtonZmienne).Texts({"Nr.ekstremum"})}),
                          &CheckBoxPrzyW, &Label1, ui::Spin(EditOdW, UpDownD, 9), &Label2},
               ui::Column{&SpeedButtonHelp, ui::Stretch(), ui::Item(&SpeedButtonUsun).MinWidth(62).Fill(),
                          ui::Fill(SpeedButtonAnuluj), ui::Fill(ButtonOK)}},
       &Label3, &LabelEnter});
}

void TFormOdczytSW::PodlaczPrzyciski() {
  const char* haslo = sily_ ? "Odczyt sił wewnętrznych" : "Odczyt naprężeń";
  SpeedButtonHelp.OnClick = [this, haslo](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, haslo); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { SpeedButtonHelp.Click(); });
  };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { Usun(); };
  SpeedButtonZmien.OnClick = [this](ui::Component*) {
    for (ui::CheckBox* c : Boksy())
      if (c->Visible()) c->SetChecked(!c->Checked());
    ButtonOK.SetFocus();
  };
}

// Each kind of read-out sets the boxes it uses.
void TFormOdczytSW::PodlaczTrybyOdczytu() {
  RadioButtonOdczyt.OnClick = [this](ui::Component*) {
    if (!RadioButtonOdczyt.Checked()) return;
    Label3.SetVisible(false);
    CheckBoxPrzyW.SetVisible(true);
    OdblokujSkladowe();
    CheckBoxRys.SetVisible(true);
    ButtonOK.SetFocus();
  };
  RadioButtonPelny.OnClick = [this](ui::Component*) {
    if (!RadioButtonPelny.Checked()) return;
    Label3.SetVisible(false);
    OdblokujSkladowe();
    GroupBox2.SetCaption(" Wg ");
    for (ui::CheckBox* c : Boksy()) c->SetChecked(true);
    Usun();
    CheckBoxRys.SetCaption("Składowe");
    CheckBoxRys.SetHint("Lista będzie zawierać wszystkie składowe");
    CheckBoxRys.SetVisible(true);
    CheckBoxRys.SetChecked(true);
    ButtonOK.SetFocus();
  };
  RadioButtonZera.OnClick = [this](ui::Component*) {
    if (!RadioButtonZera.Checked()) return;
    Label3.SetVisible(false);
    OdblokujSkladowe();
    // The component shown in the main window is the one whose zero
    // places are marked.
    const int s = w_.SkladowaSilPretow;
    const auto b = Boksy();
    for (int k = 0; k < 6; ++k) b[k]->SetChecked(PoleBoksu(k) == s);
    CheckBoxPrzyW.SetChecked(false);
    CheckBoxPrzyW.SetVisible(false);
    Usun();
    ButtonOK.SetFocus();
  };
  RadioButtonLista.OnClick = [this](ui::Component*) {
    if (!RadioButtonLista.Checked()) return;
    CheckBoxPrzyW.SetVisible(true);
    Label3.SetVisible(false);
    OdblokujSkladowe();
    Usun();
    ButtonOK.SetFocus();
  };
  RadioButtonZmienne.OnClick = [this](ui::Component*) {
    if (!RadioButtonZmienne.Checked()) return;
    Label3.SetVisible(!CheckBoxPrzyW.Checked());
    OdblokujSkladowe();
    Usun();
    ButtonOK.SetFocus();
  };
}

void TFormOdczytSW::PodlaczPoleOdleglosci() {
  CheckBoxPrzyW.OnClick = [this](ui::Component*) {
    const bool przy = CheckBoxPrzyW.Checked();
    Label3.SetVisible(RadioButtonZmienne.Checked() && !przy);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditOdW, &UpDownD, &Label1, &Label2}) c->SetVisible(przy);
    ButtonOK.SetFocus();
  };
  // Digits only (no minus); Enter appends the unit and moves to OK.
  EditOdW.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      std::string t = EditOdW.Text();
      if (t.size() < 2 || t.substr(t.size() - 2) != " m") EditOdW.SetText(t + " m");
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    LabelEnter.SetVisible(true);
  };
  UpDownD.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    EditOdW.SetText(Odleglosc(w_, KrokOdleglosciOdWezla(w_, EditOdW.Text(), b == ui::btNext)));
  };
}

void TFormOdczytSW::PodlaczSkladowe() {
  // With the global axes or the section outline ticked the components are
  // not chosen one by one.
  CheckBoxRys.OnClick = [this](ui::Component*) {
    if (!RadioButtonPelny.Checked())
      for (ui::CheckBox* c : Boksy()) c->SetEnabled(!CheckBoxRys.Checked());
    ButtonOK.SetFocus();
  };
  // The kind of values takes effect on "OK".
  for (ui::RadioButton* r : {&RadioButtonChar, &RadioButtonObl})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  // In the envelope of stresses the normal stresses and the shears are not
  // read together.
  for (int k = 0; k < 6; ++k) {
    ui::CheckBox* c = Boksy()[k];
    c->OnClick = [this, k](ui::Component*) {
      const auto b = Boksy();
      if (!sily_ && w_.Warstwa.NaprezeniaPretow && Obwiednia() && b[k]->Checked()) {
        if (k < 2)
          for (int i = 2; i < 5; ++i) b[i]->SetChecked(false);
        else
          for (int i = 0; i < 2; ++i) b[i]->SetChecked(false);
      }
      ButtonOK.SetFocus();
    };
  }
}

std::array<ui::CheckBox*, 6> TFormOdczytSW::Boksy() const {
  auto* t = const_cast<TFormOdczytSW*>(this);
  return {&t->CheckBoxX, &t->CheckBoxY, &t->CheckBoxZ, &t->CheckBoxXx, &t->CheckBoxYy, &t->CheckBoxZz};
}

TOpcjeOdczytu& TFormOdczytSW::Rekord() const {
  return sily_ ? w_.Listy.OpcjeOdczytuSil : w_.Listy.OpcjeOdczytuNaprezenPretow;
}

bool TFormOdczytSW::Zamiana() const { return NazwyOsiENZamieniaja(w_); }

int TFormOdczytSW::PoleBoksu(int k) const {
  const bool z = Zamiana();
  if (sily_) {
    static const int zwykle[6] = {1, 2, 3, 4, 5, 6}, zamienione[6] = {1, 3, 2, 4, 6, 5};
    return z ? zamienione[k] : zwykle[k];
  }
  static const int zwykle[6] = {1, 2, 3, 4, 5, 0}, zamienione[6] = {1, 2, 4, 3, 5, 0};
  return z ? zamienione[k] : zwykle[k];
}

void TFormOdczytSW::OdblokujSkladowe() {
  GroupBox2.SetCaption(" Składowe ");
  for (ui::CheckBox* c : Boksy()) c->SetEnabled(true);
  CheckBoxRys.SetVisible(false);
  CheckBoxRys.SetChecked(false);
}

void TFormOdczytSW::Usun() {
  UsunOdczytyRodzaju(w_, sily_ ? kOdczytSilPretow : kOdczytNaprezenPretow);
  if (okno_.Przerysuj) okno_.Przerysuj();
  SpeedButtonUsun.SetVisible(false);
}

void TFormOdczytSW::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, sily_ ? "Odczyt sił wewnętrznych" : "Odczyt naprężeń");
  const TOpcjeOdczytu o = Rekord();
  const bool obwiednia = Obwiednia();
  const TypModeluZadania t = w_.TypModelu();
  // 1. Characteristic or design values as the menus have them.
  RadioButtonChar.SetChecked(obwiednia ? w_.Menu.CharakterObw : w_.Menu.CharakterWar);
  RadioButtonObl.SetChecked(obwiednia ? w_.Menu.ObliczenObw : w_.Menu.ObliczenWar);
  GroupBox3.SetVisible(w_.BiezacyWariant <= w_.LiczbaBazowych());
  const auto b = Boksy();
  if (sily_) {
    // 2. Plane models carry their shear in the second component and their
    // bending moment in the sixth, whatever the axis names.
    if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska || t == TypModeluZadania::Ruszt) {
      CheckBoxY.SetCaption("Siła T");
      CheckBoxZ.SetCaption("Siła T");
      CheckBoxYy.SetCaption("Moment Mg");
      CheckBoxZz.SetCaption("Moment Mg");
      CheckBoxZ.SetVisible(false);
      CheckBoxYy.SetVisible(false);
      (t == TypModeluZadania::Ruszt ? CheckBoxX : CheckBoxXx).SetVisible(false);
    }
    // Under the EN names the boxes keep their captions and stand for each
    // other's component (PoleBoksu): "Siła Ty`" is the results' third
    // force, as the bar-force menu and the lists name it.
    CheckBoxRys.SetCaption("Układ XYZ");
    CheckBoxRys.SetVisible(t >= TypModeluZadania::RamaPlaska && !obwiednia);
  } else {
    // 3. The stress form.
    const bool jednaNormalna = w_.WarstwyPretow.Pokaz.KolorySB && obwiednia;
    CheckBoxX.SetCaption(jednaNormalna ? "Sigma" : "Sigma +");
    CheckBoxY.SetCaption("Sigma -");
    CheckBoxY.SetVisible(!jednaNormalna);
    const bool przestrzenny = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
    CheckBoxZ.SetCaption(przestrzenny ? "Tau ty" : "Tau t");
    CheckBoxXx.SetCaption(przestrzenny ? "Tau tz" : "Tau t");
    CheckBoxYy.SetCaption("Tau ts");
    if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) {
      CheckBoxXx.SetVisible(false);
      CheckBoxYy.SetVisible(false);
    }
    if (t == TypModeluZadania::Ruszt) CheckBoxXx.SetVisible(false);
    if (Krata(w_))
      for (int k = 1; k < 6; ++k) b[k]->SetVisible(false);
    CheckBoxZz.SetVisible(false);
    CheckBoxRys.SetVisible(w_.SkladowaNaprezenPretow <= 2);
  }
  // 4., 5. The mode and the component boxes.
  if (o.Pole(12) == 3) RadioButtonPelny.SetChecked(true);
  if (o.Pole(12) == 4) RadioButtonZera.SetChecked(true);
  if (o.Pole(12) >= 2) {
    for (int k = 0; k < 6; ++k) b[k]->SetChecked(PoleBoksu(k) != 0 && o.Pole(PoleBoksu(k)) != 0);
  } else {
    const int s = sily_ ? w_.SkladowaSilPretow : w_.SkladowaNaprezenPretow;
    for (int k = 0; k < 6; ++k) b[k]->SetChecked(PoleBoksu(k) == s && s != 0);
  }
  // 6. The full read-out and the zero places belong to forces.
  RadioButtonPelny.SetVisible(sily_ && obwiednia);
  RadioButtonPelny.SetEnabled(obwiednia);
  RadioButtonZera.SetVisible(sily_);
  RadioButtonZera.SetEnabled(!obwiednia || !w_.Menu.RazemObw);
  // 7. Lists.
  if (o.Pole(14)) RadioButtonLista.SetChecked(true);
  if (w_.Menu.WyborObw) RadioButtonZmienne.SetCaption("Nr.ekstremum");
  RadioButtonZmienne.SetVisible(obwiednia);
  if (obwiednia && o.Pole(15)) RadioButtonZmienne.SetChecked(true);
  // 8. The distance from the node and the extra box.
  CheckBoxPrzyW.SetChecked(o.Pole(18) != 0);
  EditOdW.SetText(Odleglosc(w_, o.Odleglosc));
  if (CheckBoxRys.Visible() && !RadioButtonPelny.Checked()) CheckBoxRys.SetChecked(o.Pole(16) != 0);
  // 9. "Usuń" while marks of the kind are on the shown layer.
  SpeedButtonUsun.SetVisible(
      (w_.Warstwa.SilyPretow && SaOdczytyRodzaju(w_, kOdczytSilPretow)) ||
      (w_.Warstwa.NaprezeniaPretow && SaOdczytyRodzaju(w_, kOdczytNaprezenPretow)));
  // 10.
  RadioButtonLista.SetEnabled(w_.LiczbaWariantow() > 1);
  ButtonOK.SetFocus();
}

void TFormOdczytSW::ButtonOKClick() {
  const bool obwiednia = Obwiednia();
  if (GroupBox3.Visible() && okno_.UstawRodzajWartosci) okno_.UstawRodzajWartosci(RadioButtonChar.Checked());
  TOpcjeOdczytu o = Rekord();
  for (int k = 1; k <= 6; ++k) o.Pole(k) = 0;
  const auto b = Boksy();
  int ile = 0;
  for (int k = 0; k < 6; ++k)
    if (b[k]->Visible() && b[k]->Checked() && PoleBoksu(k) != 0) o.Pole(PoleBoksu(k)) = 1;
  for (int k = 1; k <= 6; ++k) ile += o.Pole(k) != 0;
  const bool pelny = RadioButtonPelny.Visible() && RadioButtonPelny.Checked();
  const bool zera = RadioButtonZera.Visible() && RadioButtonZera.Checked();
  o.Pole(12) = static_cast<std::uint8_t>(pelny ? 3 : zera ? 4 : std::min(ile, 2));
  if (pelny) UsunOdczytyRodzaju(w_, kOdczytSilPretow);
  o.Pole(16) = CheckBoxRys.Checked();
  o.Pole(14) = RadioButtonLista.Checked();
  o.Pole(15) = obwiednia && RadioButtonZmienne.Checked();
  o.Pole(18) = CheckBoxPrzyW.Checked();
  if (o.Pole(18)) o.Odleglosc = std::max(0.0, TekstNaLiczbe(w_.Liczby, EditOdW.Text()));
  Rekord() = o;
  SetModalResult(ui::mrOk);
}

namespace {

// The read-out of forces and of stresses, for a fresh state.
template <bool Sily>
ui::FormRegistration RejestracjaOdczytu(const char* nazwa) {
  return {"Varnel6", nazwa, [] {
            return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormOdczytSW>(w, Sily, OknoOdczytu{}); });
          }};
}

const ui::FormRegistration kRejestracjaOdczytuSil = RejestracjaOdczytu<true>("TFormOdczytSW");
const ui::FormRegistration kRejestracjaOdczytuNaprezen = RejestracjaOdczytu<false>("TFormOdczytSW/naprezenia");

}  // namespace

}  // namespace qd6::wyniki
