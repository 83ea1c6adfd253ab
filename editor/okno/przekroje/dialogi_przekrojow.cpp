#include "editor/okno/przekroje/dialogi_przekrojow.h"

#include <algorithm>
#include <tuple>
#include <cmath>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "common/liczby_pola.h"
#include "komunikaty/okno_wartosci.h"
#include "common/liczby.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string JednostkaDialogiPrzekrojow(const Edytor& e, double v, const char* jednostka) { return FormatujPole(e.Liczby, 0, 4, 4, v) + jednostka; }
std::string M(const Edytor& e, double v) { return JednostkaDialogiPrzekrojow(e, v, " m"); }
double LDialogiPrzekrojow(const Edytor& e, const ui::Edit& p) { return TekstNaLiczbe(e.Liczby, p.Text()); }

void OkAnuluj(ui::Form& f, ui::Button& ok, ui::SpeedButton& anuluj) {
  PrzyciskiDialogu(f, ok, anuluj);
  f.SetBorderStyle(ui::bsDialog);
}

// OK, "Anuluj" and the "?" at the right: the button row of a described
// section dialog.
ui::Row PrzyciskiOpisu(ui::Button& ok, ui::SpeedButton& anuluj, ui::SpeedButton& pomoc) {
  return ui::Row{&ok, &anuluj, ui::Stretch(), &pomoc};
}

// The scale box of a section picture (from 0x or 1x to 10x, then 20x and
// 40x, the current one chosen) and the bar-axes box, bound to the
// drawing's values: each change redraws the model. Key V on OK toggles the
// axes box.
void PolaRysowania(ui::Button& ok, ui::ComboBox& skalaPola, ui::CheckBox& osie, int od, int& skala, bool& uklady,
                   std::function<void()> przerysuj) {
  skalaPola.Style = ui::csDropDownList;
  skalaPola.SetHint("Powiększenie wymiarów poprzecznych przekroju");
  skalaPola.Items().Clear();
  for (int k = od; k <= 10; ++k) skalaPola.Items().Add(std::to_string(k) + "x");
  for (int k : {20, 40}) skalaPola.Items().Add(std::to_string(k) + "x");
  for (int i = 0; i < skalaPola.Items().Count(); ++i)
    if (skalaPola.Items()[i] == std::to_string(skala) + "x") skalaPola.SetItemIndex(i);
  osie.SetChecked(uklady);
  skalaPola.OnChange = [&skalaPola, &skala, przerysuj](ui::Component*) {
    skala = std::max(0, std::atoi(skalaPola.Text().c_str()));
    if (przerysuj) przerysuj();
  };
  osie.OnClick = [&osie, &uklady, przerysuj](ui::Component*) {
    uklady = osie.Checked();
    if (przerysuj) przerysuj();
  };
  auto dotad = std::move(ok.OnKeyPress);
  ok.OnKeyPress = [&osie, dotad = std::move(dotad)](ui::Component* c, ui::KeyChar& k) {
    if (k == 'v' || k == 'V') {
      k = 0;
      if (osie.Visible()) osie.SetChecked(!osie.Checked());
      return;
    }
    if (dotad) dotad(c, k);
  };
}

}  // namespace


// ------------------------------------------------------------ shell thickness

TFormGrubPow::TFormGrubPow(Edytor& e) : Form("TFormGrubPow"), e_(e) {
  SetCaption("Powłoka");
  const TGrubosc& g = e.Przekroje.AktualnaGrubosc;
  LabelGp.SetCaption("Grubość płytowa");
  LabelGt.SetCaption("Grubość tarczowa");
  LabelGc.SetCaption("Grubość ciężarowa");
  EditGp.SetText(M(e_, g.h));
  EditGt.SetText(M(e_, g.T));
  EditGc.SetText(M(e_, g.C));
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  // P and T stay equal while P is typed, until T is typed itself.
  EditGp.OnChange = [this](ui::Component*) {
    EditGt.SetText(EditGp.Text());
    LabelEnter.SetVisible(true);
  };
  // Unsigned numbers; Enter rewrites the value in metres and moves on: from
  // P to OK (a P of 0 takes T back to the current record's thickness), from
  // T to C, from C to OK.
  const double h = g.h;
  auto klawisz = [this](ui::Edit& pole, std::function<void()> poEnter) {
    pole.OnKeyPress = [this, &pole, poEnter = std::move(poEnter)](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        pole.SetText(M(e_, LDialogiPrzekrojow(e_, pole)));
        LabelEnter.SetVisible(false);
        poEnter();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, false, k);
    };
  };
  klawisz(EditGp, [this, h] {
    if (LDialogiPrzekrojow(e_, EditGp) > 0) ButtonOK.SetFocus();
    else EditGt.SetText(M(e_, h));
  });
  for (auto [pole, dalej] : {std::pair<ui::Edit*, ui::WinControl*>{&EditGt, &EditGc}, {&EditGc, &ButtonOK}})
    PoleZEnterem(*pole, LabelEnter, *dalej, false, false, [this, pole = pole] { pole->SetText(M(e_, LDialogiPrzekrojow(e_, *pole))); });
  // The arrows step 0,1 m: P not below 0 (at 0, T the current record's
  // thickness), T and C not below 0,1 m.
  auto strzalki = [this](ui::UpDown& u, ui::Edit& pole, double minimum, std::function<void(double)> potem) {
    u.OnClick = [this, &pole, minimum, potem = std::move(potem)](ui::Component*, ui::UDBtnType b) {
      double v = LDialogiPrzekrojow(e_, pole);
      if (!std::isfinite(v)) v = 0;
      v = std::max(v + (b == ui::btNext ? 0.1 : -0.1), minimum);
      if (std::fabs(v) < 1e-9) v = 0;
      pole.SetText(M(e_, v));
      if (potem) potem(v);
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
    };
  };
  strzalki(UpDownGp, EditGp, 0, [this, h](double v) {
    if (v == 0) EditGt.SetText(M(e_, h));
  });
  strzalki(UpDownGt, EditGt, 0.1, nullptr);
  strzalki(UpDownGc, EditGc, 0.1, nullptr);
  OkAnuluj(*this, ButtonOK, SpeedButtonAnuluj);
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditGp);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Grubości w powłoce", "Grubości w powłoce");
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ui::Describe(*this, {ui::Grid(2, {&LabelGp, ui::Spin(EditGp, UpDownGp, 9), &LabelGt, ui::Spin(EditGt, UpDownGt, 9),
                                    &LabelGc, ui::Spin(EditGc, UpDownGc, 9)}),
                       &LabelEnter, PrzyciskiOpisu(ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp)});
}

void TFormGrubPow::ButtonOKClick() {
  const double p = LDialogiPrzekrojow(e_, EditGp), t = LDialogiPrzekrojow(e_, EditGt), c = LDialogiPrzekrojow(e_, EditGc);
  if (p == 0 && t == 0) {
    KomunikatEdytora(e_, "UWAGA", "Grubość nie może być zerowa", "");
    EditGp.SetFocus();
    return;
  }
  TGrubosc g{};
  g.h = p;
  g.T = t;
  g.C = c > 0 ? c : std::max(p, t);
  e_.Przekroje.AktualnaGrubosc = g;
  SetModalResult(ui::mrOk);
}

// ------------------------------------------------------- orthotropic plate

TFormGrZebro::TFormGrZebro(Edytor& e, bool testIzotropii) : Form("TFormGrZebro"), e_(e) {
  SetCaption("Płyta ortotropowa");
  const TGrubosc& g = e.Przekroje.AktualnaGrubosc;
  const TGruboscZebrowana& z = e.Przekroje.AktualnaGruboscZebrowana;
  LabelOpis.SetCaption("Opis");
  UpDownNr.SetVisible(false);
  GroupBoxX.SetCaption(" Zginanie wokół osi X ");
  GroupBoxY.SetCaption(" Zginanie wokół osi Y ");
  LabelGx.SetCaption("Grubość");
  LabelPx.SetCaption("Góra");
  LabelMx.SetCaption("Dół");
  LabelGy.SetCaption("Grubość");
  LabelPy.SetCaption("Góra");
  LabelMy.SetCaption("Dół");
  for (ui::Label* l : {&LabelOdlX1, &LabelOdlY1}) l->SetCaption("Odległości");
  for (ui::Label* l : {&LabelOdlX2, &LabelOdlY2}) l->SetCaption("od osi obojętnej");
  LabelGc.SetCaption("Grubość ciężarowa");
  LabelKat.SetCaption("Kąt żeber do osi X");
  LabelMs.SetCaption("Redukcja sztywności skrętnej");
  CheckBoxZwykla.SetCaption("Zwykła płyta (izotropowa)");
  SpeedButtonJakY.SetCaption("Takie same jak dla Y");
  SpeedButtonJakX.SetCaption("Takie same jak dla X");
  EditGx.SetText(M(e_, g.T));
  EditGy.SetText(M(e_, g.Y));
  EditGc.SetText(M(e_, g.C));
  // A stored distance of 0 is read as half the thickness (top) or as the
  // top distance (bottom).
  EditPx.SetText(M(e_, z.WloknaX[0] != 0 ? z.WloknaX[0] : g.T / 2));
  EditMx.SetText(z.WloknaX[1] != 0 ? M(e_, z.WloknaX[1]) : EditPx.Text());
  EditPy.SetText(M(e_, z.WloknaY[0] != 0 ? z.WloknaY[0] : g.Y / 2));
  EditMy.SetText(z.WloknaY[1] != 0 ? M(e_, z.WloknaY[1]) : EditPy.Text());
  EditKat.SetText(FormatujPole(e_.Liczby, 0, 4, 4, z.KatZeber) + "°");
  EditMs.SetText(g.Wartosc32 > 0 ? FormatujPole(e_.Liczby, 0, 4, 4, g.Wartosc32) : "0,1");
  SpeedButtonJakY.OnClick = [this](ui::Component*) {
    EditPx.SetText(EditPy.Text());
    EditMx.SetText(EditMy.Text());
  };
  SpeedButtonJakX.OnClick = [this](ui::Component*) {
    EditPy.SetText(EditPx.Text());
    EditMy.SetText(EditMx.Text());
  };
  // The rib angle belongs to plates; its label shows where the model has
  // plane elements.
  plyta_ = e_.TypModelu() == TypModeluZadania::Plyta;
  LabelKat.SetVisible(e_.LiczbaPlaskich() > 0);
  PodlaczPola();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditKat, &UpDownKat, &SpeedButtonPomocKat})
    c->SetVisible(plyta_);
  CheckBoxZwykla.OnClick = [this](ui::Component*) {
    Izotropowa();
    ButtonOK.SetFocus();
  };
  // Typing X keeps the isotropic values in step.
  EditGx.OnChange = [this](ui::Component*) {
    if (CheckBoxZwykla.Checked()) Izotropowa();
  };
  if (testIzotropii && std::fabs(g.T - g.Y) < 1e-4) {
    CheckBoxZwykla.SetChecked(true);
    Izotropowa();
  }
  if (g.T == g.Y) SetCaption("Płyta zwykła (izotropowa)");
  OkAnuluj(*this, ButtonOK, SpeedButtonAnuluj);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Grubości/Ortotropowa", "");
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  // Each bending group: its thickness with the advice, the two labels of
  // the fibre distances with theirs, the top and bottom distance, and the
  // button copying the other group's distances (no room while a review
  // hides it, so the dialog then ends under the values).
  const auto zginanie = [](ui::GroupBox& grupa, ui::Label& lg, ui::Edit& g, ui::UpDown& ug, ui::SpeedButton& pg,
                           ui::Label& odl1, ui::Label& odl2, ui::SpeedButton& podl, ui::Label& lp, ui::Edit& p,
                           ui::UpDown& up, ui::Label& lm, ui::Edit& m, ui::UpDown& um, ui::SpeedButton& jak) {
    return ui::Group(grupa, {ui::Grid(3, {&lg, ui::Spin(g, ug, 9), &pg,
                                          ui::Column{&odl1, &odl2}.Gap(0), ui::Empty(), &podl,
                                          &lp, ui::Spin(p, up, 9), ui::Empty(),
                                          &lm, ui::Spin(m, um, 9), ui::Empty()}),
                             ui::Item(&jak).Collapse()});
  };
  ui::Describe(
      *this,
      {ui::Row{&LabelOpis, ui::Chars(EditOpis, 40), &UpDownNr},
       ui::Row{zginanie(GroupBoxX, LabelGx, EditGx, UpDownGx, SpeedButtonPomocGx, LabelOdlX1, LabelOdlX2,
                        SpeedButtonPomocOdlX, LabelPx, EditPx, UpDownPx, LabelMx, EditMx, UpDownMx, SpeedButtonJakY),
               zginanie(GroupBoxY, LabelGy, EditGy, UpDownGy, SpeedButtonPomocGy, LabelOdlY1, LabelOdlY2,
                        SpeedButtonPomocOdlY, LabelPy, EditPy, UpDownPy, LabelMy, EditMy, UpDownMy, SpeedButtonJakX)},
       ui::Grid(6, {&LabelGc, ui::Spin(EditGc, UpDownGc, 9), &SpeedButtonPomocGc,
                    &LabelKat, ui::Spin(EditKat, UpDownKat, 9), &SpeedButtonPomocKat,
                    &LabelMs, ui::Spin(EditMs, UpDownMs, 9), &SpeedButtonPomocMs,
                    ui::Item(&CheckBoxZwykla), ui::Empty(), &SpeedButtonPomocZwykla}),
       &LabelEnter, PrzyciskiOpisu(ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp)});
}

void TFormGrZebro::PodlaczPola() {
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  // How each value is shown: metres, degrees of the rib angle, the bare
  // reduction.
  enum class Rodzaj { Metry, Stopnie, Liczba };
  auto pokaz = [this](Rodzaj r, double v) {
    const std::string t = FormatujPole(e_.Liczby, 0, 4, 4, v);
    return r == Rodzaj::Metry ? t + " m" : r == Rodzaj::Stopnie ? t + "°" : t;
  };
  const struct {
    ui::Edit* pole;
    ui::UpDown* strzalki;
    Rodzaj rodzaj;
    double krok, od, doo;
  } pola[] = {{&EditGx, &UpDownGx, Rodzaj::Metry, 0.01, 0.01, 1e30}, {&EditPx, &UpDownPx, Rodzaj::Metry, 0.01, -1e30, 1e30},
              {&EditMx, &UpDownMx, Rodzaj::Metry, 0.01, -1e30, 1e30}, {&EditGy, &UpDownGy, Rodzaj::Metry, 0.01, 0.01, 1e30},
              {&EditPy, &UpDownPy, Rodzaj::Metry, 0.01, -1e30, 1e30}, {&EditMy, &UpDownMy, Rodzaj::Metry, 0.01, -1e30, 1e30},
              {&EditGc, &UpDownGc, Rodzaj::Metry, 0.01, 0.01, 1e30}, {&EditKat, &UpDownKat, Rodzaj::Stopnie, 10, -90, 90},
              {&EditMs, &UpDownMs, Rodzaj::Liczba, 0.1, 0.1, 1}};
  // Each "?" beside its value, the fibre distances' beside their labels.
  const struct {
    ui::SpeedButton* pomoc;
    const char* haslo;
  } porady[] = {{&SpeedButtonPomocGx, "Grubość dla kierunku X"},
                {&SpeedButtonPomocGy, "Grubość dla kierunku Y"},
                {&SpeedButtonPomocOdlX, "Grubość/Odległość włókien"},
                {&SpeedButtonPomocOdlY, "Grubość/Odległość włókien"},
                {&SpeedButtonPomocGc, "Grubość ciężarowa"},
                {&SpeedButtonPomocKat, "Grubość/Kąt żeber"},
                {&SpeedButtonPomocMs, "Grubość/Redukcja sztywności"},
                {&SpeedButtonPomocZwykla, "Grubość/Zwykła"}};
  for (const auto& p : porady) {
    p.pomoc->SetCaption("?");
    p.pomoc->SetHint("Porada");
    PodlaczPorade(e_, *p.pomoc, ButtonOK, p.haslo);
  }
  for (const auto& p : pola) {
    ui::Edit& pole = *p.pole;
    const Rodzaj rodzaj = p.rodzaj;
    // Unsigned numbers; Enter rewrites the value (a reduction above 1 is
    // cut to 1) and gives the focus to OK.
    PoleZEnterem(pole, LabelEnter, ButtonOK, false, false, [this, &pole, rodzaj, pokaz] {
      double v = LDialogiPrzekrojow(e_, pole);
      if (!std::isfinite(v)) v = 0;
      if (rodzaj == Rodzaj::Liczba) v = std::min(v, 1.0);
      pole.SetText(pokaz(rodzaj, v));
    });
    p.strzalki->OnClick = [this, &pole, rodzaj, pokaz, krok = p.krok, od = p.od, doo = p.doo](ui::Component*,
                                                                                           ui::UDBtnType b) {
      if (pole.ReadOnly()) return;
      double v = LDialogiPrzekrojow(e_, pole);
      if (!std::isfinite(v)) v = 0;
      v = std::clamp(v + (b == ui::btNext ? krok : -krok), od, doo);
      if (std::fabs(v) < 1e-9) v = 0;
      pole.SetText(pokaz(rodzaj, v));
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
    };
  }
}

void TFormGrZebro::TylkoOdczyt() {
  for (ui::Edit* p : {&EditOpis, &EditGx, &EditPx, &EditMx, &EditGy, &EditPy, &EditMy, &EditGc, &EditKat, &EditMs}) {
    p->SetReadOnly(true);
    p->SetColor(ui::clYellow);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxX, &GroupBoxY}) c->SetEnabled(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &CheckBoxZwykla, &SpeedButtonJakY, &SpeedButtonJakX, &SpeedButtonAnuluj,
           &UpDownGx, &UpDownPx, &UpDownMx, &UpDownGy, &UpDownPy, &UpDownMy, &UpDownGc, &UpDownKat, &UpDownMs,
           &SpeedButtonPomocGx, &SpeedButtonPomocGy, &SpeedButtonPomocOdlX, &SpeedButtonPomocOdlY,
           &SpeedButtonPomocGc, &SpeedButtonPomocKat, &SpeedButtonPomocMs, &SpeedButtonPomocZwykla})
    c->SetVisible(false);
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
}

void TFormGrZebro::Przeglad(std::int32_t& numer, std::int32_t liczba, bool poKolei, std::function<void()> koniec) {
  TylkoOdczyt();
  if (!poKolei) return;
  UpDownNr.SetVisible(true);
  UpDownNr.OnClick = [this, &numer, liczba](ui::Component*, ui::UDBtnType b) {
    numer = NastepnaPozycja(numer, liczba, b == ui::btNext);
    SetModalResult(ui::mrOk);
  };
  ButtonOK.OnClick = [this, koniec = std::move(koniec)](ui::Component*) {
    if (koniec) koniec();
    SetModalResult(ui::mrAbort);
  };
}

void TFormGrZebro::Izotropowa() {
  const bool iz = CheckBoxZwykla.Checked();
  SetCaption(iz ? "Płyta izotropowa" : "Płyta ortotropowa");
  if (iz) {
    const double x = LDialogiPrzekrojow(e_, EditGx);
    EditGy.SetText(EditGx.Text());
    EditGc.SetText(EditGx.Text());
    for (ui::Edit* p : {&EditPx, &EditMx, &EditPy, &EditMy}) p->SetText(M(e_, x / 2));
  }
  for (ui::Edit* p : {&EditGy, &EditGc, &EditPx, &EditMx, &EditPy, &EditMy}) {
    p->SetReadOnly(iz);
    p->SetColor(iz ? ui::clYellow : ui::clWhite);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&UpDownGy, &UpDownGc, &UpDownPx, &UpDownMx, &UpDownPy,
                                                           &UpDownMy, &EditMs, &LabelMs, &UpDownMs,
                                                           &SpeedButtonPomocMs})
    c->SetVisible(!iz);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditKat, &UpDownKat, &SpeedButtonPomocKat})
    c->SetVisible(!iz && plyta_);
  LabelKat.SetVisible(!iz && e_.LiczbaPlaskich() > 0);
}

void TFormGrZebro::ButtonOKClick() {
  const double x = LDialogiPrzekrojow(e_, EditGx), y = LDialogiPrzekrojow(e_, EditGy), c = LDialogiPrzekrojow(e_, EditGc);
  if (x <= 0 || y <= 0 || c <= 0) {
    KomunikatEdytora(e_, "UWAGA", "Grubość nie może być zerowa", "");
    EditGx.SetFocus();
    return;
  }
  TGrubosc g{};
  g.T = x;
  g.Y = y;
  g.C = c;
  g.Wartosc32 = CheckBoxZwykla.Checked() ? 1.0 : std::clamp(LDialogiPrzekrojow(e_, EditMs), 0.1, 1.0);
  e_.Przekroje.AktualnaGrubosc = g;
  TGruboscZebrowana z{};
  const std::string opis = EditOpis.Text();
  z.Opis.Ustaw(opis.empty() ? std::string("Ortotropowa") : opis);
  z.WloknaX[0] = LDialogiPrzekrojow(e_, EditPx);
  z.WloknaX[1] = LDialogiPrzekrojow(e_, EditMx);
  z.WloknaY[0] = LDialogiPrzekrojow(e_, EditPy);
  z.WloknaY[1] = LDialogiPrzekrojow(e_, EditMy);
  z.KatZeber = std::clamp(LDialogiPrzekrojow(e_, EditKat), -90.0, 90.0);
  e_.Przekroje.AktualnaGruboscZebrowana = z;
  SetModalResult(ui::mrOk);
}

// ------------------------------------------------------ section parameters

TFormPrzekroj::TFormPrzekroj(Edytor& e, bool nowy, bool obroconyPret)
    : Form("TFormPrzekroj"), e_(e), osieEN_(e.Materialy.UkladWspEN != obroconyPret) {
  SetCaption("Parametry przekrojowe");
  const TPrzekroj& p = e.Przekroje.BiezacyPrzekroj;
  EditOpis.SetHint("Słowny opis przekroju - można zmienić");
  for (auto [l, napis] : {std::pair<ui::Label*, const char*>{&LabelOpis, "Opis"}, {&LabelA, "A"}, {&LabelAy, "Ay`"},
                          {&LabelAz, "Az`"}, {&LabelJs, "Jx`"}, {&LabelJy, "Jy`"}, {&LabelJz, "Jz`"},
                          {&LabelObw, "Obwód"}, {&LabelEyp, "y+"}, {&LabelEym, "y-"}, {&LabelEzp, "z+"},
                          {&LabelEzm, "z-"}})
    l->SetCaption(napis);
  GroupBoxPola.SetCaption(" Pole przekroju ");
  GroupBoxMB.SetCaption(" Momenty bezwładności ");
  GroupBoxMim.SetCaption(" Odległości skrajnych włókien ");
  Panel1.SetCaption(nowy ? "Bez zarysu" : "");
  const bool kratownica =
      e.TypModelu() == TypModeluZadania::KrataPlaska || e.TypModelu() == TypModeluZadania::Krata3D;
  if (nowy || p.A <= 0) {
    EditA.SetText("1 cm^2");
    EditAy.SetText("0 cm^2");
    EditAz.SetText("0 cm^2");
    for (ui::Edit* f : {&EditJs, &EditJy, &EditJz}) f->SetText("1 cm^4");
    EditObw.SetText("0 cm");
    for (ui::Edit* f : {&EditEyp, &EditEym, &EditEzp, &EditEzm}) f->SetText("1 cm");
  } else {
    EditOpis.SetText(p.Nazwa.Tekst());
    // Each value is kept with the text it is shown as: a field left as
    // shown gives back the record's value, not its rounded display.
    auto pokaz = [this](ui::Edit& f, double v, const char* jednostka) {
      f.SetText(JednostkaDialogiPrzekrojow(e_, v, jednostka));
      pokazane_[&f] = {f.Text(), v};
    };
    pokaz(EditA, p.A, " cm^2");
    // The EN axis convention names y′ what the record keeps as z′: the
    // values are shown exchanged (and stored back so on OK).
    const bool en = osieEN_ && !kratownica;
    pokaz(EditAy, en ? p.Az : p.Ay, " cm^2");
    pokaz(EditAz, kratownica ? p.Obwod : en ? p.Ay : p.Az, kratownica ? " cm" : " cm^2");
    pokaz(EditJs, p.Jx, " cm^4");
    pokaz(EditJy, en ? p.Jz : p.Jy, " cm^4");
    pokaz(EditJz, en ? p.Jy : p.Jz, " cm^4");
    pokaz(EditObw, p.Obwod, " cm");
    if (p.MaZarys == 0 && p.LiczbaPunktow >= 4) {
      pokaz(EditEyp, p.Punkty[0][1] / 10, " cm");
      pokaz(EditEym, -p.Punkty[1][1] / 10, " cm");
      pokaz(EditEzp, p.Punkty[2][0] / 10, " cm");
      pokaz(EditEzm, -p.Punkty[3][0] / 10, " cm");
    }
  }
  // A section with an outline shows no typed extreme fibres.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelEyp, &EditEyp, &LabelEym, &EditEym, &LabelEzp,
                                                            &EditEzp, &LabelEzm, &EditEzm})
    c->SetVisible(!kratownica && (nowy || p.MaZarys == 0));
  GroupBoxMim.SetVisible(!kratownica && (nowy || p.MaZarys == 0));
  if (kratownica) {
    GroupBoxMB.SetVisible(false);
    // Trusses: the name, the area and the perimeter in the place of Az′.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelAy, &EditAy, &LabelJs, &EditJs, &LabelJy,
                                                              &EditJy, &LabelJz, &EditJz, &LabelObw, &EditObw})
      c->SetVisible(false);
    LabelAz.SetCaption("Obw");
    EditAz.SetHint("Obwód zewnętrzny");
    if (nowy) EditAz.SetText("0 cm");
  }
  for (ui::Edit* f : {&EditOpis, &EditA, &EditAy, &EditAz, &EditJs, &EditJy, &EditJz, &EditObw, &EditEyp, &EditEym,
                      &EditEzp, &EditEzm})
    f->OnChange = [this](ui::Component*) { Zmieniony = true; };
  Zmieniony = false;
  OkAnuluj(*this, ButtonOK, SpeedButtonAnuluj);
  ButtonOK.SetHint("Zamykanie okna");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  EditA.SetHint("Pole przekroju poprzecznego");
  EditAy.SetHint("Pole na ścinanie w kierunku y`");
  if (!kratownica) EditAz.SetHint("Pole na ścinanie w kierunku z`");
  EditJs.SetHint("Moment odporności na skręcanie");
  EditJy.SetHint("Główny centralny moment bezwladności wokół osi y`");
  EditJz.SetHint("Główny centralny moment bezwladności wokół osi z`");
  EditObw.SetHint("Obwód przekroju");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  // Number keys only; Enter writes the value back with its unit and moves
  // on: the extreme fibres one to the next, every other value to OK.
  struct PoleWartosci {
    ui::Edit* pole;
    int cyfry;
    const char* jednostka;
    ui::WinControl* dalej;
  };
  const PoleWartosci pola[] = {{&EditA, 2, " cm^2", &ButtonOK},
                               {&EditAy, 2, " cm^2", &ButtonOK},
                               {&EditAz, 4, kratownica ? " cm" : " cm^2", &ButtonOK},
                               {&EditJs, 4, " cm^4", &ButtonOK},
                               {&EditJy, 2, " cm^4", &ButtonOK},
                               {&EditJz, 2, " cm^4", &ButtonOK},
                               {&EditObw, 4, " cm", &ButtonOK},
                               {&EditEyp, 4, " cm", &EditEym},
                               {&EditEym, 4, " cm", &EditEzp},
                               {&EditEzp, 4, " cm", &EditEzm},
                               {&EditEzm, 4, " cm", &ButtonOK}};
  for (const PoleWartosci& p : pola) {
    const std::string jednostka = p.jednostka;
    const int cyfry = p.cyfry;
    ui::WinControl* dalej = p.dalej;
    UstawPoleLiczbowe(e_, 
        *p.pole, LabelEnter, false,
        [cyfry, jednostka, this](double v) { return FormatujPole(e_.Liczby, 0, 4, cyfry, v) + jednostka; },
        [dalej] { dalej->SetFocus(); });
  }
  // Enter in the name names the dialog after it: the caption up to its
  // first "(" (a caption without one gets " (") and the name in brackets.
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    const std::string podpis = Caption();
    const std::size_t nawias = podpis.find('(');
    SetCaption((nawias == std::string::npos ? podpis + " (" : podpis.substr(0, nawias + 1)) + EditOpis.Text() + ")");
    ButtonOK.SetFocus();
  };
  SpeedButtonSekvio.SetCaption("Sekvio");
  SpeedButtonSekvio.SetVisible(!nowy);
  SpeedButtonSekvio.OnClick = [this](ui::Component*) {
    Sekvio = true;
    SetModalResult(ui::mrOk);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // On OK the key V switches the bars' axes ("Układ"); any other key is
  // the main window's.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != 'v' && k != 'V') {
      if (e_.OknoKomunikatow.ButtonZamknijKeyPress) e_.OknoKomunikatow.ButtonZamknijKeyPress(k);
      return;
    }
    k = 0;
    if (CheckBoxUklad.Visible()) CheckBoxUklad.SetChecked(!CheckBoxUklad.Checked());
  };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Parametry przekroju");
  LabelNast.SetCaption("Następny");
  LabelPoprz.SetCaption("Poprzedni");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&UpDownNr, &LabelNast, &LabelPoprz}) c->SetVisible(false);
  UpDownNr.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const std::int32_t S = e_.LiczbaPrzekrojow;
    if (S < 1) return;
    std::int32_t n = e_.NumerPrzekroju + (b == ui::btNext ? 1 : -1);
    if (n > S) n = 1;
    if (n < 1) n = S;
    e_.NumerPrzekroju = n;
    e_.Przekroje.PretyPrzekroju.clear();
    Krok = true;
    SetModalResult(ui::mrOk);
  };
  // A section from the section program shows its outline with its axes.
  const bool zarys = !nowy && p.MaZarys == 1 && CzytajZarysPrzekroju(e);
  PaintBoxPrzP.SetVisible(zarys);
  Panel1.SetVisible(zarys);
  PaintBoxPrzP.OnPaint = [this](ui::Component*) {
    if (!e_.ZarysPrzekroju.empty())
      RysujPrzekrojWOknie(e_, PaintBoxPrzP.Canvas(), PaintBoxPrzP.Width(), 0, 0, PaintBoxPrzP.Height(), false);
  };
  UlozZarys(zarys);
  // The values at the left: the name, the area and moment groups, the
  // perimeter; at the right the extreme fibres, or in their place the
  // outline (a picture of 140 x 140 pixels in its panel) with its scale,
  // the axes box and "M" (no room where the section shows none of them);
  // under them the buttons, the arrows of stepping
  // with their two labels, and "Rysuj" at the right.
  const auto wartosci = [](std::initializer_list<ui::Item> pola) { return ui::Grid(2, pola); };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Row{&LabelOpis, ui::Chars(EditOpis, 36)},
                          ui::Row{ui::Group(GroupBoxPola, {wartosci({&LabelA, &EditA, &LabelAy, &EditAy, &LabelAz,
                                                                     &EditAz})}),
                                  ui::Group(GroupBoxMB, {wartosci({&LabelJs, &EditJs, &LabelJy, &EditJy, &LabelJz,
                                                                   &EditJz})})},
                          ui::Row{&LabelObw, &EditObw}, ui::Stretch()},
               ui::Column{ui::Stack{ui::Group(GroupBoxMim, {wartosci({&LabelEyp, &EditEyp, &LabelEym, &EditEym,
                                                                       &LabelEzp, &EditEzp, &LabelEzm, &EditEzm})}),
                                    ui::Group(Panel1, {ui::Fixed(PaintBoxPrzP, 140, 140)}).Margin(0)},
                          ui::Row{ui::Chars(ComboBoxSkala, 4).Collapse(), ui::Item(&CheckBoxUklad).Collapse()},
                          ui::Fill(SpeedButtonPrz).Collapse()}},
       &LabelEnter,
       ui::Row{&ButtonOK, &SpeedButtonAnuluj, &SpeedButtonHelp, &SpeedButtonSekvio, &UpDownNr,
               ui::Column{&LabelNast, &LabelPoprz}.Gap(0), ui::Stretch(), &SpeedButtonRys}});
  // The focus on OK when the settings ask for it, else in the name.
  SetActiveControl(&EditOpis);
  OtwarcieDialogu(e_, *this, nowy ? "Przekrój/Parametry" : "", ButtonOK, EditOpis);
}

void TFormPrzekroj::PelnyOdczyt() {
  OtwarcieDialogu(e_, *this, "Parametry przekroju", ButtonOK, EditOpis);
  SpeedButtonRys.SetVisible(true);
}

void TFormPrzekroj::UlozZarys(bool zarys) {
  const bool rama = e_.TypModelu() >= TypModeluZadania::BelkaProsta;
  ComboBoxSkala.SetHint("Powiekszenie zarysu przekroju");
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 40}) ComboBoxSkala.Items().Add(std::to_string(k) + "x");
  const std::string skala = std::to_string(e_.Przekroje.SkalaPrzekroju) + "x";
  for (int i = 0; i < ComboBoxSkala.Items().Count(); ++i)
    if (ComboBoxSkala.Items()[i] == skala) ComboBoxSkala.SetItemIndex(i);
  ComboBoxSkala.SetVisible(zarys && rama);
  ComboBoxSkala.OnChange = [this](ui::Component*) {
    e_.Przekroje.SkalaPrzekroju = std::max(0, std::atoi(ComboBoxSkala.Text().c_str()));
    if (Przerysuj) Przerysuj();
  };
  CheckBoxUklad.SetCaption("Układ");
  CheckBoxUklad.SetHint("Układ współrzędnych belki");
  CheckBoxUklad.SetChecked(e_.Przekroje.UkladyWspPretow);
  CheckBoxUklad.SetVisible(e_.NumerPrzekroju > 0 && rama);
  CheckBoxUklad.OnClick = [this](ui::Component*) {
    e_.Przekroje.UkladyWspPretow = CheckBoxUklad.Checked();
    if (Przerysuj) Przerysuj();
  };
  SpeedButtonRys.SetCaption("Rysuj");
  SpeedButtonRys.SetHint("Rysunek modelu");
  // While "Pokaż przekrój.." is ticked (and in the full read-out).
  SpeedButtonRys.SetVisible(e_.Rysunek.PokazPrz);
  SpeedButtonRys.OnClick = [this](ui::Component*) {
    if (Przerysuj) Przerysuj();
  };
  // "M": the section's number of all and its name; up shows the outline
  // alone. A section without an outline shows every value.
  SpeedButtonPrz.SetHint("Pełny zakres");
  SpeedButtonPrz.SetGroupIndex(1);
  SpeedButtonPrz.SetAllowAllUp(true);
  SpeedButtonPrz.SetCaption(std::to_string(e_.NumerPrzekroju) + "/" + std::to_string(e_.Pliki().PRZ.LiczbaRekordow()) +
                            " (" + e_.Przekroje.BiezacyPrzekroj.Nazwa.Tekst() + ")");
  SpeedButtonPrz.SetVisible(zarys);
  auto stan = [this](bool pelny) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelOpis, &EditOpis, &LabelA, &EditA, &LabelAy, &EditAy,
                                                              &LabelAz, &EditAz, &LabelJs, &EditJs, &LabelJy, &EditJy,
                                                              &LabelJz, &EditJz, &LabelObw, &EditObw, &GroupBoxPola,
                                                              &GroupBoxMB})
      c->SetVisible(pelny && (widoczne_.count(c) == 0 || widoczne_[c]));
  };
  // Which fields the model type shows at all, kept for "M".
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelOpis, &EditOpis, &LabelA, &EditA, &LabelAy, &EditAy,
                                                            &LabelAz, &EditAz, &LabelJs, &EditJs, &LabelJy, &EditJy,
                                                            &LabelJz, &EditJz, &LabelObw, &EditObw, &GroupBoxPola,
                                                            &GroupBoxMB})
    widoczne_[c] = c->Visible();
  SpeedButtonPrz.SetDown(zarys ? e_.Przekroje.PelnyZakresPrzekroju : true);
  stan(SpeedButtonPrz.Down());
  SpeedButtonPrz.OnClick = [this, stan](ui::Component*) {
    e_.Przekroje.PelnyZakresPrzekroju = SpeedButtonPrz.Down();
    stan(e_.Przekroje.PelnyZakresPrzekroju);
  };
}

void TFormPrzekroj::Krokowanie() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&UpDownNr, &LabelNast, &LabelPoprz}) c->SetVisible(true);
  SpeedButtonSekvio.SetVisible(false);
}

double TFormPrzekroj::Wartosc(const ui::Edit& f) const {
  const auto i = pokazane_.find(&f);
  return i != pokazane_.end() && i->second.first == f.Text() ? i->second.second : LDialogiPrzekrojow(e_, f);
}

void TFormPrzekroj::ButtonOKClick() {
  const TypModeluZadania t = e_.TypModelu();
  const bool kratownica = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
  if (Wartosc(EditA) == 0) {
    KomunikatEdytora(e_, "UWAGA", "Pole nie może być zerowe", "", "OK");
    EditA.SetFocus();
    return;
  }
  // The values the model type fixes are set here, not typed: they do not
  // count as an edit.
  const bool zmieniony = Zmieniony;
  if (t <= TypModeluZadania::RamaPlaska) EditJs.SetText("1");
  if (Wartosc(EditJs) == 0) {
    KomunikatEdytora(e_, "UWAGA", "Moment na skręcanie", "nie może być zerowy", "OK");
    EditJs.SetFocus();
    return;
  }
  if (kratownica) {
    EditJy.SetText("1");
    EditJz.SetText("1");
  }
  Zmieniony = zmieniony;
  for (ui::Edit* f : {&EditJy, &EditJz})
    if (Wartosc(*f) == 0) {
      KomunikatEdytora(e_, "UWAGA", "Moment bezwładności", "nie może być zerowy", "OK");
      f->SetFocus();
      return;
    }
  WartosciPrzekroju& w = Wartosci;
  w.Nazwa = EditOpis.Text();
  w.A = Wartosc(EditA);
  // The y′ and z′ fields go back to the offsets they were shown from.
  const bool en = osieEN_ && !kratownica;
  w.Ay = en ? Wartosc(EditAz) : Wartosc(EditAy);
  w.Az = kratownica ? 0 : en ? Wartosc(EditAy) : Wartosc(EditAz);
  w.Jx = Wartosc(EditJs);
  w.Jy = en ? Wartosc(EditJz) : Wartosc(EditJy);
  w.Jz = en ? Wartosc(EditJy) : Wartosc(EditJz);
  w.Obwod = kratownica ? Wartosc(EditAz) : Wartosc(EditObw);
  w.YPlus = Wartosc(EditEyp);
  w.YMinus = Wartosc(EditEym);
  w.ZPlus = Wartosc(EditEzp);
  w.ZMinus = Wartosc(EditEzm);
  SetModalResult(ui::mrOk);
}

// ------------------------------------------------ timber construction length

TFormDlDrewna::TFormDlDrewna(Edytor& e, double dlugosc) : Form("TFormDlDrewna"), e_(e) {
  SetCaption("Długość konstrukcyjna");
  LabelDl.SetCaption("Długość");
  EditDl.SetHint("Długość konstrukcyjna elementy drewnianego");
  EditDl.SetText(M(e_, dlugosc));
  CheckBoxCiagla.SetCaption("Belka ciągła");
  CheckBoxWspornik.SetCaption("Wspornik");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  OkAnuluj(*this, ButtonOK, SpeedButtonAnuluj);
  // The focus on OK when the settings ask for it, else in the length.
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditDl);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Długość konstrukcyjna", "Długość konstrukcyjna");
  ui::Describe(*this, {ui::Row{&LabelDl, ui::Spin(EditDl, UpDownDl, 9)}, ui::Row{&CheckBoxCiagla, &CheckBoxWspornik},
                       &LabelEnter, PrzyciskiOpisu(ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp)});
  // On OK Backspace opens the advice; other keys go to the main window.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  ButtonOK.SetHint("Przyjęcie danych i przejście do wybierania elementów");
  ButtonOK.SetModalResult(ui::mrOk);
  CheckBoxCiagla.OnClick = [this](ui::Component*) {
    if (CheckBoxCiagla.Checked()) CheckBoxWspornik.SetChecked(false);
  };
  CheckBoxWspornik.OnClick = [this](ui::Component*) {
    if (CheckBoxWspornik.Checked()) CheckBoxCiagla.SetChecked(false);
  };
  // The arrows step by 0,1 m and never go below 1 m.
  UpDownDl.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = LDialogiPrzekrojow(e_, EditDl) + (b == ui::btNext ? 0.1 : -0.1);
    EditDl.SetText(M(e_, std::max(1.0, v)));
  };
  EditDl.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditDl.SetText(M(e_, LDialogiPrzekrojow(e_, EditDl)));
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, false, k);
  };
  SetActiveControl(&EditDl);
}

double TFormDlDrewna::Dlugosc() const {
  const double k = CheckBoxCiagla.Checked() ? 0.8 : CheckBoxWspornik.Checked() ? 2.0 : 1.0;
  return LDialogiPrzekrojow(e_, EditDl) * k;
}

// ------------------------------------------------------- section search

TFormSzukajPrz::TFormSzukajPrz(Edytor& e) : Form("TFormSzukajPrz"), e_(e) {
  SetCaption("Szukanie przekroju ");
  PaintBoxPrz.SetVisible(false);
  PaintBoxPrz.OnPaint = [this](ui::Component*) {
    if (!e_.ZarysPrzekroju.empty())
      RysujPrzekrojWOknie(e_, PaintBoxPrz.Canvas(), PaintBoxPrz.Width(), 0, 0, PaintBoxPrz.Height(), false);
  };
  Label1.SetCaption("Wpisz tekst");
  Label2.SetCaption("następnie wybierz przekrój");
  Label2.SetVisible(false);
  Label3.SetCaption("i wciśnij OK");
  Label3.SetVisible(false);
  OkAnuluj(*this, ButtonOK, SpeedButtonAnuluj);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Szukanie przekroju", "Szukanie przekroju");
  // The outline of the chosen section beside the list, in a square box
  // whose drawing scales to its side.
  ui::Describe(*this, {&Label1, ui::Row{ui::Column{ui::Chars(EditNazwa, 32), &Label2, ui::Item(&ListBoxPrz).Fill().Lines(10),
                                                   &Label3},
                                        ui::Column{ui::Fixed(PaintBoxPrz, 130, 130), ui::Stretch()}},
                       PrzyciskiOpisu(ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp)});
  // On OK Backspace opens the advice; other keys go to the main window.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  ButtonOK.SetHint("Przejście do wybierania elementów");
  ButtonOK.SetModalResult(ui::mrOk);
  SpeedButtonAnuluj.SetHint("Zamknięcie okna bez wybierania elementów");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    e_.NumerPrzekroju = 0;
    SetModalResult(ui::mrAbort);
  };
  std::vector<TPrzekroj> p;
  CzytajPrzekroje(e, p);
  for (const TPrzekroj& r : p) nazwy_.push_back(r.Nazwa.Tekst());
  EditNazwa.OnChange = [this](ui::Component*) { Szukaj(); };
  ListBoxPrz.OnClick = [this](ui::Component*) { Wybierz(); };
  ListBoxPrz.OnDblClick = [this](ui::Component*) {
    Wybierz();
    SetModalResult(ui::mrOk);
  };
  SetActiveControl(&EditNazwa);
}

void TFormSzukajPrz::Szukaj() {
  ListBoxPrz.Items().Clear();
  const std::string t = EditNazwa.Text();
  Label2.SetVisible(!t.empty());
  if (t.empty()) return;
  for (std::size_t i = 0; i < nazwy_.size(); ++i)
    if (nazwy_[i].find(t) != std::string::npos) ListBoxPrz.Items().Add(std::to_string(i + 1) + "." + nazwy_[i]);
}

void TFormSzukajPrz::Wybierz() {
  const int k = ListBoxPrz.ItemIndex();
  if (k < 0) return;
  const std::string wiersz = ListBoxPrz.Items()[k];
  const std::string nazwa = wiersz.substr(wiersz.find('.') + 1);
  e_.NumerPrzekroju = 0;
  if (!EditNazwa.Text().empty())
    for (std::size_t i = 0; i < nazwy_.size(); ++i)
      if (nazwy_[i] == nazwa) {
        e_.NumerPrzekroju = static_cast<std::int32_t>(i + 1);
        break;
      }
  Label3.SetVisible(true);
  // The section's outline, when it has one that can be read.
  PaintBoxPrz.SetVisible(CzytajZarysPrzekroju(e_));
  PaintBoxPrz.Paint();
}

}  // namespace qd6::edytor

// ------------------------------------------------------- turning sections

namespace qd6::edytor {

TFormObrocPrz::TFormObrocPrz(Edytor& e, bool modelPrzestrzenny, double katGlowny,
                             std::function<void(Obrot, double, bool)> dzialanie)
    : Form("TFormObrocPrz"), dzialanie_(std::move(dzialanie)), e_(e) {
  SetCaption("Obracanie przekrojów");
  LabelObrot.SetCaption(" Obróć wokół x` ");
  SpeedButton90.SetCaption("O 90 stopni");
  SpeedButtonKat.SetCaption("O kąt");
  EditKat.SetHint("Kąt obrotu przekroju");
  // The angle that turns the principal axes onto the bar's axes.
  EditKat.SetText(FormatujPole(e_.Liczby, 2, 4, 0, -katGlowny * 180 / M_PI) + "°");
  CheckBoxUklad.SetCaption("Razem z ukł.wsp.");
  Label180.SetCaption(" Obrót o 180° ");
  SpeedButtonY.SetCaption("Wokół osi y`");
  SpeedButtonZ.SetCaption("Wokół osi z`");
  LabelSkala.SetCaption("Skala");
  CheckBoxRysuj.SetCaption("Rysuj układy wsp.");
  OkAnuluj(*this, ButtonOK, SpeedButtonAnuluj);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Przekrój/Obrót przekroju", "Przekroje/Obróć przekrój");
  // On OK Backspace opens the advice; other keys go to the main window.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  ButtonOK.SetHint("Przyjęcie danych i wybór elementów");
  ButtonOK.SetModalResult(ui::mrOk);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxUklad, &SpeedButtonKat, &EditKat, &UpDownKat})
    c->SetVisible(modelPrzestrzenny);
  SpeedButton90.OnClick = [this](ui::Component*) { dzialanie_(Obrot::O90, M_PI / 2, CheckBoxUklad.Checked()); };
  SpeedButtonKat.OnClick = [this](ui::Component*) { OKat(); };
  SpeedButtonY.OnClick = [this](ui::Component*) { dzialanie_(Obrot::WokolY, M_PI, false); };
  SpeedButtonZ.OnClick = [this](ui::Component*) { dzialanie_(Obrot::WokolZ, M_PI, false); };
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditKat.SetText(FormatujPole(e_.Liczby, 0, 4, 2, Stopnie() + (b == ui::btNext ? 10 : -10)) + "°");
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  // The scale and the axes box show what "Rysowanie" binds them to.
  ui::Describe(*this, {&LabelObrot, ui::Row{&SpeedButton90, &CheckBoxUklad},
                       ui::Row{&SpeedButtonKat, ui::Spin(EditKat, UpDownKat, 9)}, &Label180,
                       ui::Row{&SpeedButtonY, &SpeedButtonZ},
                       ui::Row{&LabelSkala, ui::Chars(ComboBoxSkala, 4), ui::Stretch(), &CheckBoxRysuj}, &LabelEnter,
                       PrzyciskiOpisu(ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp)});
  EditKat.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditKat.SetText(FormatujPole(e_.Liczby, 0, 4, 2, Stopnie()) + "°");
      OKat();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, true, k);
  };
}

void TFormObrocPrz::Rysowanie(int& skala, bool& uklady, std::function<void()> przerysuj) {
  PolaRysowania(ButtonOK, ComboBoxSkala, CheckBoxRysuj, 0, skala, uklady, std::move(przerysuj));
}

double TFormObrocPrz::Stopnie() const { return TekstNaLiczbe(e_.Liczby, EditKat.Text()); }

void TFormObrocPrz::OKat() {
  const double kat = Stopnie() * M_PI / 180;
  if (kat != 0) dzialanie_(Obrot::OKat, kat, true);
}

}  // namespace qd6::edytor

// ------------------------------------------------------- direction of y′

namespace qd6::edytor {

TFormUstawPrz::TFormUstawPrz(Edytor& e, bool x, bool y, bool z, int kod) : Form("TFormUstawPrz"), e_(e) {
  // The European naming calls the axis set here z′.
  SetCaption(e.Materialy.UkladWspEN ? "Oś z`" : "Oś y' ");
  LabelKierunek.SetCaption(" W kierunku ");
  ui::RadioButton* przyciski[7] = {&RadioButtonWezel, &RadioButtonXp, &RadioButtonYp, &RadioButtonZp,
                                   &RadioButtonXm,     &RadioButtonYm, &RadioButtonZm};
  const char* napisy[7] = {"Węzła", "osi +X", "Osi +Y", "Osi +Z", "osi -X", "osi -Y", "osi -Z"};
  const bool widoczne[7] = {true, x, y, z, x, y, z};
  for (int i = 0; i < 7; ++i) {
    przyciski[i]->SetCaption(napisy[i]);
    przyciski[i]->SetVisible(widoczne[i]);
  }
  RadioButtonWezel.SetHint("Oś y` przekroju ustawiona do wybranego węzła");
  LabelSkala.SetCaption("Skala");
  CheckBoxRysuj.SetCaption("[V] Rysuj układy wsp.");
  const int k = kod >= 1 && kod <= 6 && widoczne[kod] ? kod : 0;
  przyciski[k]->SetChecked(true);
  OkAnuluj(*this, ButtonOK, SpeedButtonAnuluj);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Przekrój/Ustaw", "Przekrój/Ustaw");
  // The axes a model lacks keep their rows, as the dialog always showed
  // them.
  ui::Describe(*this, {&LabelKierunek,
                       ui::Row{ui::Space(0, 0), ui::Column{&RadioButtonWezel, &RadioButtonXp, &RadioButtonYp, &RadioButtonZp,
                                                           &RadioButtonXm, &RadioButtonYm, &RadioButtonZm}
                                                    .Gap(2)},
                       ui::Row{&LabelSkala, ui::Chars(ComboBoxSkala, 4)}, &CheckBoxRysuj,
                       PrzyciskiOpisu(ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp)});
  // On OK Backspace opens the advice; other keys go to the main window.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  ButtonOK.SetHint("Przyjęcie danych i wybór elementów");
  ButtonOK.SetModalResult(ui::mrOk);
}

void TFormUstawPrz::Rysowanie(int& skala, bool& uklady, std::function<void()> przerysuj) {
  PolaRysowania(ButtonOK, ComboBoxSkala, CheckBoxRysuj, 1, skala, uklady, std::move(przerysuj));
}

int TFormUstawPrz::Kierunek() const {
  const ui::RadioButton* przyciski[7] = {&RadioButtonWezel, &RadioButtonXp, &RadioButtonYp, &RadioButtonZp,
                                         &RadioButtonXm,     &RadioButtonYm, &RadioButtonZm};
  for (int i = 0; i < 7; ++i)
    if (przyciski[i]->Checked()) return i;
  return 0;
}

}  // namespace qd6::edytor

namespace qd6::edytor {

namespace {

template <class FDialogiPrzekrojow, class... A>
ui::FormRegistration RejestracjaPrzekroju(const char* nazwa, A... a) {
  return {"Tobrin6", nazwa, [=] {
            return ui::MakeSample<Edytor>([=](Edytor& e) { return std::make_unique<FDialogiPrzekrojow>(e, a...); });
          }};
}

const ui::FormRegistration kRejestracjaGrubosciPowloki = RejestracjaPrzekroju<TFormGrubPow>("TFormGrubPow");
const ui::FormRegistration kRejestracjaDlugosciDrewna = RejestracjaPrzekroju<TFormDlDrewna>("TFormDlDrewna", 4.5);
const ui::FormRegistration kRejestracjaSzukaniaPrzekroju = RejestracjaPrzekroju<TFormSzukajPrz>("TFormSzukajPrz");
const ui::FormRegistration kRejestracjaObrotuPrzekrojow = RejestracjaPrzekroju<TFormObrocPrz>(
    "TFormObrocPrz", true, 0.0, std::function<void(TFormObrocPrz::Obrot, double, bool)>([](TFormObrocPrz::Obrot, double, bool) {}));
const ui::FormRegistration kRejestracjaOsiPrzekroju = RejestracjaPrzekroju<TFormUstawPrz>("TFormUstawPrz", true, true, true, 0);
const ui::FormRegistration kRejestracjaParametrowPrzekroju = RejestracjaPrzekroju<TFormPrzekroj>("TFormPrzekroj", true, false);
// Stepping through the sections: the arrows with their labels in the place
// of "Sekvio", and "Rysuj".
const ui::FormRegistration kRejestracjaKrokowaniaPrzekrojow{"Tobrin6", "TFormPrzekroj/krokowanie", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto f = std::make_unique<TFormPrzekroj>(e, false);
    f->Krokowanie();
    f->PelnyOdczyt();
    return f;
  });
}};
const ui::FormRegistration kRejestracjaPlytyOrtotropowej = RejestracjaPrzekroju<TFormGrZebro>("TFormGrZebro", false);
// The review of a group: read-only, its copy buttons giving their room up.
const ui::FormRegistration kRejestracjaPrzegladuGrubosci{"Tobrin6", "TFormGrZebro/przegląd", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto f = std::make_unique<TFormGrZebro>(e, false);
    f->TylkoOdczyt();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
