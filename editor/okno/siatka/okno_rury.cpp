// The pipe dialog "Rura".
#include "editor/okno/siatka/okno_rury.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <tuple>
#include <type_traits>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/okno/siatka/listy_grubosci.h"
#include "editor/okno/siatka/obszar_prostokata.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {


// The thickness values of the task in a fitting dialog's box, the first
// chosen.
void ListaGrubosci(Edytor& e, ui::ComboBox& gr) {
  std::vector<TGrubosc> g;
  if (e.Pliki().GRU.Istnieje()) static_cast<void>(CzytajPlik<&PlikiZadania::GRU>(e.zadanie.Pliki, g));  // read only: a damaged file gives its whole records
  for (const TGrubosc& r : g) gr.Items().Add(GruboscListy(e, r.h));
  gr.SetItemIndex(g.empty() ? -1 : 0);
}

// The material names and thickness values in the dialog's two lists.
void ListyOkucia(Edytor& e, ui::ComboBox& mat, ui::ComboBox& gr) {
  std::vector<TMaterial> m;
  if (e.Pliki().MAT.Istnieje()) static_cast<void>(CzytajPlik<&PlikiZadania::MAT>(e.zadanie.Pliki, m));  // read only: a damaged file gives its whole records
  for (const TMaterial& r : m) mat.Items().Add(r.Nazwa.Tekst());
  mat.SetItemIndex(m.empty() ? -1 : 0);
  ListaGrubosci(e, gr);
}

// "Zakończ klawiszem Enter" under the dialog's fields, shown while one is
// typed in.
void EtykietaEnter(ui::Label& enter) {
  enter.SetCaption("Zakończ klawiszem Enter");
  enter.SetVisible(false);
}

// The fitting dialogs' last row: the Enter label at the left, "?", OK and
// "Anuluj" at the right.
ui::Buttons PrzyciskiOkucia(ui::Label& enter, ui::SpeedButton& pomoc, ui::Button& ok, ui::SpeedButton& anuluj) {
  return ui::Buttons{&enter, ui::Stretch(), &pomoc, &ok, &anuluj};
}

// A field of a fitting with its arrows; a label of one line or two.
ui::Item PoleOkucia(ui::Edit& pole, ui::UpDown& strzalki) { return ui::Spin(pole, strzalki, 12); }
ui::Item NapisOkucia(ui::Label& l1, ui::Label& l2) { return ui::Column{&l1, &l2}.Gap(0); }

// The material and thickness lists of new elements.
ui::Grid ListyNowych(ui::Label& lm, ui::ComboBox& mat, ui::Label& lg, ui::ComboBox& gr) {
  return ui::Grid(2, {&lm, ui::Chars(mat, 24), &lg, ui::Chars(gr, 12)});
}

// Enter in the thickness box moves to OK; "Anuluj" aborts, "?" shows the
// advice; the dialog opens on `pole` or OK.
void ZakonczenieOkucia(Edytor& e, ui::Form& f, ui::ComboBox& gr, ui::Label& enter, ui::Button& ok,
                       ui::SpeedButton& anuluj, ui::SpeedButton& pomoc, const char* haslo, ui::WinControl& pole) {
  PoleZEnterem(gr, enter, ok, false);
  anuluj.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrAbort); };
  pomoc.OnClick = [&e, haslo](ui::Component*) { PokazPorade(e, 2, haslo); };
  OtwarcieDialogu(e, f, haslo, ok, pole);
}

double LiczbaOknoRury(const Edytor& e, const ui::Edit& pole) {
  const double v = TekstNaLiczbe(e.Liczby, pole.Text());
  return std::isfinite(v) ? v : 0;
}

}  // namespace

namespace {

// A fitting dialog's box: in a plate of kind 3 its list position as the
// number; otherwise the thickness the box gives (`numer` 0 for a typed
// value). False after the refusal.
bool GruboscOkucia(Edytor& e, const ui::ComboBox& gr, double& t, std::int32_t& numer) {
  if (e.Naglowek().RodzajPlyty == 3) {
    numer = std::max(gr.ItemIndex(), 0) + 1;
    return true;
  }
  return GruboscZPola(e, gr, 0, t, numer);
}

// The first record of exactly the thickness t, or a record of it alone
// appended; 0 after the message when .GRU cannot be read or written.
std::int32_t NumerGrubosciOkucia(Edytor& e, double t) {
  std::vector<TGrubosc> g;
  const PlikZadania& gru = e.Pliki().GRU;
  if (gru.Istnieje() && !OdczytUdany(e, gru, gru.CzytajWszystkie(g))) return 0;
  for (std::size_t i = 0; i < g.size(); ++i)
    if (g[i].h == t) return static_cast<std::int32_t>(i + 1);
  TGrubosc nowa{};
  nowa.h = t;
  g.push_back(nowa);
  if (!ZapisUdany(e, gru, gru.ZapiszWszystkie(g))) return 0;
  e.LiczbaGrubosci = static_cast<std::int32_t>(g.size());
  return e.LiczbaGrubosci;
}

}  // namespace

std::int32_t GruboscOkuciaZPola(Edytor& e, const ui::ComboBox& gr) {
  double t = 0;
  std::int32_t numer = 0;
  if (!GruboscOkucia(e, gr, t, numer)) return 0;
  return numer != 0 ? numer : NumerGrubosciOkucia(e, t);
}

namespace {

// The division (its default written back when it is zero) and the
// thickness of the new elements, the last checks of a pipe's or an elbow's
// OK; false after the message.
bool PodzialIGrubosc(Edytor& e, ui::Edit& pole, const char* domyslny, const ui::ComboBox& gr, std::int32_t& n,
                     std::int32_t& g) {
  n = PodzialZPola(e, pole.Text());
  if (n == 0) {
    KomunikatEdytora(e, "UWAGA", "Podział nie może być zerem", "", "OK");
    pole.SetText(domyslny);
    return false;
  }
  g = GruboscOkuciaZPola(e, gr);
  return g != 0;
}

}  // namespace

TFormRura::TFormRura(Edytor& e, TParametryRury& p) : Form("TFormRura"), e_(e), p_(p) {
  SetCaption("Rura");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelL.SetCaption("Długość");
  EditL.SetHint("Długość rury");
  LabelP.SetCaption("Podział dług.");
  EditP.SetHint("Podział na długości");
  LabelMat.SetCaption("Mat.");
  ComboBoxMat.Style = ui::csDropDownList;
  ComboBoxMat.SetHint("Materiał nowych elementów");
  LabelGr.SetCaption("Grubość");
  ComboBoxGr.SetHint("Grubość nowych elementów");
  EtykietaEnter(LabelEnter);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór węzłów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ui::Describe(*this, {ui::Grid(2, {&LabelL, PoleOkucia(EditL, UpDownL), &LabelP, PoleOkucia(EditP, UpDownP), &LabelMat,
                                    ui::Chars(ComboBoxMat, 24), &LabelGr, ui::Chars(ComboBoxGr, 12)}),
                       PrzyciskiOkucia(LabelEnter, SpeedButtonHelp, ButtonOK, SpeedButtonAnuluj)});

  ListyOkucia(e, ComboBoxMat, ComboBoxGr);
  EditL.SetText("1 m");
  EditP.SetText("10");
  if (p.Dlugosc > 0) {
    EditL.SetText(MetryPola(e_, p.Dlugosc));
    EditP.SetText(std::to_string(p.Podzial));
    if (p.Grubosc >= 1 && p.Grubosc <= ComboBoxGr.Items().Count()) ComboBoxGr.SetItemIndex(p.Grubosc - 1);
    if (p.Material >= 1 && p.Material <= ComboBoxMat.Items().Count()) ComboBoxMat.SetItemIndex(p.Material - 1);
  }

  PoleZEnterem(EditL, LabelEnter, ButtonOK, false, true, [this] {
    const double v = TekstNaLiczbe(e_.Liczby, EditL.Text());
    EditL.SetText(MetryPola(e_, std::isfinite(v) ? v : 0));
  });
  UpDownL.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = TekstNaLiczbe(e_.Liczby, EditL.Text());
    EditL.SetText(MetryPola(e_, std::max((std::isfinite(v) ? v : 0) + (b == ui::btNext ? 1 : -1), 1.0)));
  };
  PoleZEnterem(EditP, LabelEnter, ButtonOK, true, false, [this] {
    const std::int32_t n = PodzialZPola(e_, EditP.Text());
    EditP.SetText(std::to_string(n == 0 ? 10 : n));
  });
  UpDownP.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditP.SetText(std::to_string(std::max(PodzialZPola(e_, EditP.Text()) + (b == ui::btNext ? 1 : -1), 1)));
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ZakonczenieOkucia(e_, *this, ComboBoxGr, LabelEnter, ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp, "Rura", EditL);
}

void TFormRura::ButtonOKClick() {
  const double l = TekstNaLiczbe(e_.Liczby, EditL.Text());
  if (!std::isfinite(l) || l == 0) {
    KomunikatEdytora(e_, "UWAGA", "Długość nie może być zerem", "", "OK");
    EditL.SetText("1 m");
    return;
  }
  std::int32_t n = 0, g = 0;
  if (!PodzialIGrubosc(e_, EditP, "10", ComboBoxGr, n, g)) return;
  p_.Material = std::max(ComboBoxMat.ItemIndex(), 0) + 1;
  p_.Grubosc = g;
  p_.Dlugosc = l;
  p_.Podzial = n;
  SetModalResult(ui::mrOk);
}

TFormKolano::TFormKolano(Edytor& e, TParametryKolana& p) : Form("TFormKolano"), e_(e), p_(p) {
  Uklad();
  ListyOkucia(e, ComboBoxMat, ComboBoxGr);
  EditR.SetText("1 m");
  EditK.SetText("90°");
  EditP.SetText("6");
  for (ui::Edit* pole : {&EditPX, &EditPY, &EditPZ, &EditOX, &EditOY, &EditOZ}) pole->SetText("0 m");
  CheckBoxWezel.SetChecked(true);
  CheckBoxRura.SetChecked(true);
  if (p.PromienOsi > 0) {
    EditR.SetText(MetryPola(e_, p.PromienOsi));
    EditK.SetText(StopniePola(e_, p.Kat));
    EditP.SetText(std::to_string(p.Podzial));
    EditPX.SetText(MetryPola(e_, p.PunktPlaszczyzny.x));
    EditPY.SetText(MetryPola(e_, p.PunktPlaszczyzny.y));
    EditPZ.SetText(MetryPola(e_, p.PunktPlaszczyzny.z));
    EditOX.SetText(MetryPola(e_, p.PunktOsi.x));
    EditOY.SetText(MetryPola(e_, p.PunktOsi.y));
    EditOZ.SetText(MetryPola(e_, p.PunktOsi.z));
    CheckBoxWezel.SetChecked(p.PierwszyWezel);
    CheckBoxPunkt.SetChecked(!p.PierwszyWezel);
    CheckBoxRura.SetChecked(p.RuraKolowa);
    if (p.Grubosc >= 1 && p.Grubosc <= ComboBoxGr.Items().Count()) ComboBoxGr.SetItemIndex(p.Grubosc - 1);
    if (p.Material >= 1 && p.Material <= ComboBoxMat.Items().Count()) ComboBoxMat.SetItemIndex(p.Material - 1);
  }
  Widocznosc();

  // Enter gives the field its value written out (0 turned into its default)
  // and the focus to OK.
  auto enter = [this](ui::Edit& pole, bool calkowite, bool ujemne, std::function<void()> popraw) {
    PoleZEnterem(pole, LabelEnter, ButtonOK, calkowite, ujemne, std::move(popraw));
  };
  enter(EditR, false, false, [this] {
    const double v = LiczbaOknoRury(e_, EditR);
    EditR.SetText(MetryPola(e_, v == 0 ? 1 : v));
  });
  enter(EditK, false, true, [this] {
    const double v = LiczbaOknoRury(e_, EditK);
    EditK.SetText(StopniePola(e_, v == 0 ? 90 : std::min(v, 180.0)));
  });
  enter(EditP, true, false, [this] {
    const std::int32_t n = PodzialZPola(e_, EditP.Text());
    EditP.SetText(std::to_string(n == 0 ? 6 : n));
  });
  UpDownR.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditR.SetText(MetryPola(e_, std::max(LiczbaOknoRury(e_, EditR) + (b == ui::btNext ? 1 : -1), 1.0)));
  };
  UpDownK.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditK.SetText(StopniePola(e_, std::max(LiczbaOknoRury(e_, EditK) + (b == ui::btNext ? 10 : -10), 10.0)));
  };
  UpDownP.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditP.SetText(std::to_string(std::max(PodzialZPola(e_, EditP.Text()) + (b == ui::btNext ? 1 : -1), 1)));
  };
  // The coordinates: the plane point's with a sign, the pipe centre's
  // without; arrows by 1 m, a result within 1e-6 of zero shown as 0.
  const std::tuple<ui::Edit*, ui::UpDown*, bool> wsp[] = {
      {&EditPX, &UpDownPX, true},  {&EditPY, &UpDownPY, true},  {&EditPZ, &UpDownPZ, true},
      {&EditOX, &UpDownOX, false}, {&EditOY, &UpDownOY, false}, {&EditOZ, &UpDownOZ, false}};
  // (The lambdas take the names of a structured binding by an init-capture:
  // clang 14 refuses a binding in a capture list.)
  for (auto [pole, strzalki, ujemne] : wsp) {
    enter(*pole, false, ujemne, [this, pole = pole] { pole->SetText(MetryPola(e_, LiczbaOknoRury(e_, *pole))); });
    strzalki->OnClick = [this, pole = pole](ui::Component*, ui::UDBtnType b) {
      const double v = LiczbaOknoRury(e_, *pole) + (b == ui::btNext ? 1 : -1);
      pole->SetText(MetryPola(e_, std::abs(v) < 1e-6 ? 0 : v));
    };
  }
  // "Piewszy węzeł konturu rury" and "Punkt o współrzędnych:" exclude each
  // other.
  CheckBoxWezel.OnClick = [this](ui::Component*) {
    if (CheckBoxWezel.Checked() == CheckBoxPunkt.Checked()) CheckBoxPunkt.SetChecked(!CheckBoxWezel.Checked());
    Widocznosc();
  };
  CheckBoxPunkt.OnClick = [this](ui::Component*) {
    if (CheckBoxWezel.Checked() == CheckBoxPunkt.Checked()) CheckBoxWezel.SetChecked(!CheckBoxPunkt.Checked());
    Widocznosc();
  };
  CheckBoxRura.OnClick = [this](ui::Component*) { Widocznosc(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ZakonczenieOkucia(e_, *this, ComboBoxGr, LabelEnter, ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp, "Kolano", EditR);
}

void TFormKolano::Uklad() {
  SetCaption("Kolano");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxWymiary.SetCaption(" Wymiary ");
  LabelR.SetCaption("Promień osi");
  EditR.SetHint("Promień osi kolana");
  LabelK.SetCaption("Kąt kolana");
  EditK.SetHint("Kat zagięcia kolana");
  LabelP.SetCaption("Podział kąta");
  EditP.SetHint("Podział kąta kolana");
  GroupBoxPolozenie.SetCaption(" Położenie promienia kolana ");
  CheckBoxWezel.SetCaption("Piewszy węzeł konturu rury");
  CheckBoxPunkt.SetCaption("Punkt o współrzędnych:");
  for (ui::Edit* pole : {&EditPX, &EditPY, &EditPZ}) pole->SetHint("Punkt płaszczyzny kolana");
  CheckBoxRura.SetCaption("Rura");
  LabelKolowa.SetCaption("kołowa");
  LabelOsi.SetCaption("Współrzędne osi rury");
  LabelMat.SetCaption("Mat.");
  ComboBoxMat.Style = ui::csDropDownList;
  ComboBoxMat.SetHint("Materiał nowych elementów");
  LabelGr.SetCaption("Grubość");
  ComboBoxGr.SetHint("Grubość nowych elementów");
  EtykietaEnter(LabelEnter);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór przekroju");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ui::Describe(*this, {ui::Group(GroupBoxWymiary, ui::Grid(2, {&LabelR, PoleOkucia(EditR, UpDownR), &LabelK,
                                                               PoleOkucia(EditK, UpDownK), &LabelP, PoleOkucia(EditP, UpDownP)})),
                       ui::Group(GroupBoxPolozenie, {&CheckBoxWezel, &CheckBoxPunkt,
                                                     ui::Row{ui::Spin(EditPX, UpDownPX, 9), ui::Spin(EditPY, UpDownPY, 9),
                                                             ui::Spin(EditPZ, UpDownPZ, 9)}}),
                       ui::Row{&CheckBoxRura, &LabelKolowa}, &LabelOsi,
                       ui::Row{ui::Spin(EditOX, UpDownOX, 9), ui::Spin(EditOY, UpDownOY, 9), ui::Spin(EditOZ, UpDownOZ, 9)},
                       ListyNowych(LabelMat, ComboBoxMat, LabelGr, ComboBoxGr),
                       PrzyciskiOkucia(LabelEnter, SpeedButtonHelp, ButtonOK, SpeedButtonAnuluj)});
}

// The plane point's fields while "Punkt o współrzędnych:" is ticked, the
// pipe centre's while "Rura" is not.
void TFormKolano::Widocznosc() {
  for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{&EditPX, &EditPY, &EditPZ, &UpDownPX, &UpDownPY,
                                                                   &UpDownPZ})
    c->SetVisible(CheckBoxPunkt.Checked());
  const bool os = !CheckBoxRura.Checked();
  LabelOsi.SetVisible(os);
  for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{&EditOX, &EditOY, &EditOZ, &UpDownOX, &UpDownOY,
                                                                   &UpDownOZ})
    c->SetVisible(os);
}

void TFormKolano::ButtonOKClick() {
  if (LiczbaOknoRury(e_, EditR) == 0) {
    KomunikatEdytora(e_, "UWAGA", "Promień nie może być zerem", "", "OK");
    EditR.SetText("1 m");
    return;
  }
  if (LiczbaOknoRury(e_, EditK) == 0) {
    KomunikatEdytora(e_, "UWAGA", "Kąt nie może być zerem", "", "OK");
    EditK.SetText("90°");
    return;
  }
  std::int32_t n = 0, g = 0;
  if (!PodzialIGrubosc(e_, EditP, "6", ComboBoxGr, n, g)) return;
  p_.Material = std::max(ComboBoxMat.ItemIndex(), 0) + 1;
  p_.Grubosc = g;
  p_.PromienOsi = LiczbaOknoRury(e_, EditR);
  p_.Kat = LiczbaOknoRury(e_, EditK);
  p_.Podzial = n;
  p_.PierwszyWezel = CheckBoxWezel.Checked();
  if (!p_.PierwszyWezel) p_.PunktPlaszczyzny = {LiczbaOknoRury(e_, EditPX), LiczbaOknoRury(e_, EditPY), LiczbaOknoRury(e_, EditPZ)};
  p_.RuraKolowa = CheckBoxRura.Checked();
  if (!p_.RuraKolowa) p_.PunktOsi = {LiczbaOknoRury(e_, EditOX), LiczbaOknoRury(e_, EditOY), LiczbaOknoRury(e_, EditOZ)};
  SetModalResult(ui::mrOk);
}

TFormPierscien::TFormPierscien(Edytor& e, TParametryPierscienia& p, std::string& opis)
    : Form("TFormPierscien"), e_(e), p_(p), opis_(opis) {
  Uklad();
  ListyOkucia(e, ComboBoxMat, ComboBoxGr);
  RadioButtonZew.SetChecked(true);
  EditBp.SetText("0,5 m");
  EditPodzBp.SetText("2");
  // The edge fields appear, filled from the box, while the box is ticked.
  CheckBoxZmienna.OnClick = [this](ui::Component*) { Zmienna(); };
  EditPodzBp.OnChange = [this](ui::Component*) { CheckBoxZmienna.SetVisible(PodzialZPola(e_, EditPodzBp.Text()) > 1); };
  if (p.Szerokosc > 0) {
    EditBp.SetText(MetryPola(e_, p.Szerokosc));
    EditPodzBp.SetText(std::to_string(p.Podzial));
    ComboBoxGr.SetText(GruboscListy(e_, p.GruboscPrzyWalcu));
    if (p.GruboscPrzyWalcu != p.GruboscKrawedzi) {
      CheckBoxZmienna.SetChecked(true);
      EditG2.SetText(GruboscListy(e_, p.GruboscKrawedzi));
    }
    if (p.Material >= 1 && p.Material <= ComboBoxMat.Items().Count()) ComboBoxMat.SetItemIndex(p.Material - 1);
  }
  CheckBoxZmienna.SetVisible(PodzialZPola(e_, EditPodzBp.Text()) > 1);
  Zmienna();

  for (ui::RadioButton* r : {&RadioButtonZew, &RadioButtonWew})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  for (ui::Edit* pole : {&EditBp, &EditG1, &EditG2})
    PoleZEnterem(*pole, LabelEnter, ButtonOK, false, false, [this, pole] { pole->SetText(MetryPola(e_, LiczbaOknoRury(e_, *pole))); });
  for (auto [pole, strzalki] : {std::pair{&EditBp, &UpDownBp}, std::pair{&EditG1, &UpDownG1},
                                std::pair{&EditG2, &UpDownG2}})
    strzalki->OnClick = [this, pole = pole](ui::Component*, ui::UDBtnType b) {
      pole->SetText(MetryPola(e_, std::max(LiczbaOknoRury(e_, *pole) + (b == ui::btNext ? 0.1 : -0.1), 0.1)));
    };
  UpDownPodzBp.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditPodzBp.SetText(std::to_string(std::max(PodzialZPola(e_, EditPodzBp.Text()) + (b == ui::btNext ? 1 : -1), 1)));
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ZakonczenieOkucia(e_, *this, ComboBoxGr, LabelEnter, ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp, "Pierścień", EditBp);
}

void TFormPierscien::Uklad() {
  SetCaption("Pierścień");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelOpis.SetCaption("Opis");
  RadioButtonZew.SetCaption("Zewnętrzny");
  RadioButtonWew.SetCaption("Wewnetrzny");
  LabelBp.SetCaption("Szerokość");
  EditBp.SetHint("Szerokość pierścienia");
  LabelPodzBp.SetCaption("Podział");
  EditPodzBp.SetHint("Podział pierścienia");
  LabelGr.SetCaption("Grubość");
  ComboBoxGr.SetHint("Grubość nowych elementów");
  LabelMat.SetCaption("Mat.");
  ComboBoxMat.Style = ui::csDropDownList;
  ComboBoxMat.SetHint("Materiał nowych elementów");
  CheckBoxZmienna.SetCaption("Grubość zmienna na szerokości ");
  LabelG1.SetCaption("Krawędź przy walcu");
  LabelG2.SetCaption("Druga krawędź");
  EtykietaEnter(LabelEnter);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór węzłów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ui::Describe(*this, {ui::Row{&LabelOpis, ui::Chars(EditOpis, 26)}, ui::Row{&RadioButtonZew, &RadioButtonWew},
                       ui::Grid(2, {&LabelBp, PoleOkucia(EditBp, UpDownBp), &LabelPodzBp, PoleOkucia(EditPodzBp, UpDownPodzBp),
                                    &LabelGr, ui::Chars(ComboBoxGr, 12), &LabelMat, ui::Chars(ComboBoxMat, 24)}),
                       &CheckBoxZmienna,
                       ui::Grid(2, {&LabelG1, PoleOkucia(EditG1, UpDownG1), &LabelG2, PoleOkucia(EditG2, UpDownG2)}),
                       PrzyciskiOkucia(LabelEnter, SpeedButtonHelp, ButtonOK, SpeedButtonAnuluj)});
}

// Ticked: the two edge fields, both from the box's text, in place of the
// box; unticked: the box again.
void TFormPierscien::Zmienna() {
  const bool z = CheckBoxZmienna.Checked();
  if (z) {
    EditG1.SetText(ComboBoxGr.Text());
    EditG2.SetText(ComboBoxGr.Text());
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelG1, &EditG1, &UpDownG1, &LabelG2, &EditG2, &UpDownG2})
    c->SetVisible(z);
  LabelGr.SetVisible(!z);
  ComboBoxGr.SetVisible(!z);
}

void TFormPierscien::ButtonOKClick() {
  // The thicknesses first: one that is no positive number is refused and
  // the dialog stays open with nothing stored.
  double przyWalcu = 0, krawedzi = 0;
  if (CheckBoxZmienna.Checked()) {
    przyWalcu = LiczbaOknoRury(e_, EditG1);
    krawedzi = LiczbaOknoRury(e_, EditG2);
    if (!(przyWalcu > 0) || !(krawedzi > 0)) {
      KomunikatEdytora(e_, "UWAGA", "Grubość musi być dodatnia", "", "OK");
      return;
    }
  } else {
    std::int32_t numer = 0;
    if (!GruboscZPola(e_, ComboBoxGr, 0, przyWalcu, numer)) return;
    krawedzi = przyWalcu;
  }
  p_.Wewnetrzny = RadioButtonWew.Checked();
  p_.Szerokosc = LiczbaOknoRury(e_, EditBp);
  p_.Podzial = PodzialZPola(e_, EditPodzBp.Text());
  p_.Material = std::max(ComboBoxMat.ItemIndex(), 0) + 1;
  p_.GruboscPrzyWalcu = przyWalcu;
  p_.GruboscKrawedzi = krawedzi;
  opis_ = EditOpis.Text().empty() ? "Pierścień" : EditOpis.Text();
  SetModalResult(ui::mrOk);
}

TFormKrociec::TFormKrociec(Edytor& e, TParametryKrocca& p, std::string& opis)
    : Form("TFormKrociec"), e_(e), p_(p), opis_(opis) {
  Uklad();
  // The three thickness boxes offer the task's thickness values; the
  // dialog has no material.
  for (ui::ComboBox* gr : {&ComboBoxGrK, &ComboBoxGrB, &ComboBoxGrP}) ListaGrubosci(e, *gr);
  EditD.SetText("0,5 m");
  EditH.SetText("0,5 m");
  EditG.SetText("0 m");
  EditPodz.SetText("16");
  EditB.SetText("0,5 m");
  EditPodzB.SetText("2");
  EditP.SetText("0,5 m");
  EditPodzP.SetText("2");
  RadioButtonPol.SetChecked(true);
  if (p.Srednica > 0) {
    EditD.SetText(MetryPola(e_, p.Srednica));
    EditH.SetText(MetryPola(e_, p.Wysokosc));
    EditG.SetText(MetryPola(e_, p.Glebokosc));
    EditPodz.SetText(std::to_string(p.PodzialObwodu));
    EditB.SetText(MetryPola(e_, p.SzerokoscPierscienia));
    EditPodzB.SetText(std::to_string(p.PodzialPierscienia));
    if (p.Nakladka) {
      EditP.SetText(MetryPola(e_, p.SzerokoscNakladki));
      EditPodzP.SetText(std::to_string(p.PodzialNakladki));
    }
    const std::pair<ui::ComboBox*, std::int32_t> grubosci[] = {
        {&ComboBoxGrK, p.GruboscKrocca}, {&ComboBoxGrB, p.GruboscPierscienia}, {&ComboBoxGrP, p.GruboscNakladki}};
    for (auto [gr, nr] : grubosci)
      if (nr >= 1 && nr <= gr->Items().Count()) gr->SetItemIndex(nr - 1);
    CheckBoxNakladka.SetChecked(p.Nakladka);
    (p.Pelny ? RadioButtonPelny : RadioButtonPol).SetChecked(true);
  }
  GroupBoxNakladka.SetVisible(CheckBoxNakladka.Checked());
  CheckBoxNakladka.OnClick = [this](ui::Component*) { GroupBoxNakladka.SetVisible(CheckBoxNakladka.Checked()); };
  for (ui::RadioButton* r : {&RadioButtonPol, &RadioButtonPelny})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  // Real fields: Enter writes the value out and moves to OK; the arrows
  // step by 0,1 m, not below their least value (a result under 1e-6 shown
  // as 0).
  const std::pair<ui::Edit*, std::pair<ui::UpDown*, double>> rzeczywiste[] = {
      {&EditD, {&UpDownD, 0.2}}, {&EditH, {&UpDownH, 0}}, {&EditG, {&UpDownG, 0}},
      {&EditB, {&UpDownB, 0.2}}, {&EditP, {&UpDownP, 0.2}}};
  for (auto [pole, s] : rzeczywiste) {
    auto [strzalki, najmniej] = s;
    PoleZEnterem(*pole, LabelEnter, ButtonOK, false, false,
                 [this, pole = pole] { pole->SetText(MetryPola(e_, LiczbaOknoRury(e_, *pole))); });
    strzalki->OnClick = [this, pole = pole, najmniej = najmniej](ui::Component*, ui::UDBtnType b) {
      const double v = std::max(LiczbaOknoRury(e_, *pole) + (b == ui::btNext ? 0.1 : -0.1), najmniej);
      pole->SetText(MetryPola(e_, v < 1e-6 ? 0 : v));
    };
  }
  const std::pair<ui::Edit*, std::pair<ui::UpDown*, std::int32_t>> calkowite[] = {
      {&EditPodz, {&UpDownPodz, 8}}, {&EditPodzB, {&UpDownPodzB, 1}}, {&EditPodzP, {&UpDownPodzP, 1}}};
  for (auto [pole, s] : calkowite) {
    auto [strzalki, najmniej] = s;
    PoleZEnterem(*pole, LabelEnter, ButtonOK, true, false);
    strzalki->OnClick = [this, pole = pole, najmniej = najmniej](ui::Component*, ui::UDBtnType b) {
      pole->SetText(std::to_string(std::max(PodzialZPola(e_, pole->Text()) + (b == ui::btNext ? 1 : -1), najmniej)));
    };
  }
  for (ui::ComboBox* gr : {&ComboBoxGrB, &ComboBoxGrP}) PoleZEnterem(*gr, LabelEnter, ButtonOK, false);
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ZakonczenieOkucia(e_, *this, ComboBoxGrK, LabelEnter, ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp, "Króciec", EditD);
}

void TFormKrociec::Uklad() {
  SetCaption("Króciec");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxKrociec.SetCaption(" Króciec ");
  // A row of a group: its label (one line or two).
  auto wiersz = [](ui::Label& l1, const char* t1, ui::Label* l2, const char* t2) {
    l1.SetCaption(t1);
    if (l2) l2->SetCaption(t2);
  };
  wiersz(LabelD, "Średnica", nullptr, "");
  EditD.SetHint("Średnica króćca");
  wiersz(LabelH, "Wysokość", nullptr, "");
  EditH.SetHint("Wysokość króćca nad walcem");
  wiersz(LabelG, "Głębokość", nullptr, "");
  EditG.SetHint("Głębokość króćca do walca");
  wiersz(LabelPodz1, "Podział", &LabelPodz2, "kąta 180");
  EditPodz.SetHint("Podział obwodowy króćca");
  wiersz(LabelGrK1, "Grubość", &LabelGrK2, "króćca");
  GroupBoxModel.SetCaption(" Model ");
  RadioButtonPol.SetCaption("1/2");
  RadioButtonPelny.SetCaption("Pełny");
  GroupBoxWalec.SetCaption(" Poszycie walca ");
  wiersz(LabelB1, "Szerokość", &LabelB2, "pierścienia");
  EditB.SetHint("Szerokość pierścienia na walcu");
  wiersz(LabelPodzB1, "Podział na", &LabelPodzB2, "szerokości");
  EditPodzB.SetHint("Podział pierścienia na walcu");
  wiersz(LabelGrB1, "Grubość", &LabelGrB2, "pierścienia");
  ComboBoxGrB.SetHint("Grubość pierścienia na walcu");
  CheckBoxNakladka.SetCaption("Nakładka wzmacniająca");
  GroupBoxNakladka.SetCaption(" Nakładka ");
  wiersz(LabelP, "Szerokość", nullptr, "");
  EditP.SetHint("Szerokość nakładki");
  wiersz(LabelPodzP1, "Podział na", &LabelPodzP2, "szerokości");
  EditPodzP.SetHint("Podział nakładki");
  wiersz(LabelGrP1, "Grubość", &LabelGrP2, "nakładki");
  ComboBoxGrP.SetHint("Grubość nakładki");
  LabelOpis.SetCaption("Opis");
  EtykietaEnter(LabelEnter);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór węzłów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ui::Describe(
      *this,
      {ui::Group(GroupBoxKrociec, ui::Grid(2, {&LabelD, PoleOkucia(EditD, UpDownD), &LabelH, PoleOkucia(EditH, UpDownH), &LabelG,
                                               PoleOkucia(EditG, UpDownG), NapisOkucia(LabelPodz1, LabelPodz2),
                                               PoleOkucia(EditPodz, UpDownPodz), NapisOkucia(LabelGrK1, LabelGrK2),
                                               ui::Chars(ComboBoxGrK, 12)})),
       ui::Group(GroupBoxModel, ui::Row{&RadioButtonPol, &RadioButtonPelny}),
       ui::Group(GroupBoxWalec, ui::Grid(2, {NapisOkucia(LabelB1, LabelB2), PoleOkucia(EditB, UpDownB),
                                             NapisOkucia(LabelPodzB1, LabelPodzB2), PoleOkucia(EditPodzB, UpDownPodzB),
                                             NapisOkucia(LabelGrB1, LabelGrB2), ui::Chars(ComboBoxGrB, 12)})),
       &CheckBoxNakladka,
       ui::Group(GroupBoxNakladka, ui::Grid(2, {&LabelP, PoleOkucia(EditP, UpDownP), NapisOkucia(LabelPodzP1, LabelPodzP2),
                                                PoleOkucia(EditPodzP, UpDownPodzP), NapisOkucia(LabelGrP1, LabelGrP2),
                                                ui::Chars(ComboBoxGrP, 12)})),
       ui::Row{&LabelOpis, ui::Chars(EditOpis, 14)}, PrzyciskiOkucia(LabelEnter, SpeedButtonHelp, ButtonOK, SpeedButtonAnuluj)});
}

void TFormKrociec::ButtonOKClick() {
  // The overlay's box is resolved also without an overlay. All three are
  // checked before a typed value is looked up or appended, so a refused box
  // leaves the thickness file as it was.
  const ui::ComboBox* pola[3] = {&ComboBoxGrK, &ComboBoxGrB, &ComboBoxGrP};
  double t[3] = {};
  std::int32_t numery[3] = {};
  for (int i = 0; i < 3; ++i)
    if (!GruboscOkucia(e_, *pola[i], t[i], numery[i])) return;
  for (int i = 0; i < 3; ++i)
    if (numery[i] == 0 && (numery[i] = NumerGrubosciOkucia(e_, t[i])) == 0) return;
  const std::int32_t gk = numery[0], gb = numery[1], gp = numery[2];
  auto info = [this](const char* a, const char* b) { KomunikatEdytora(e_, "INFORMACJA", a, b, "OK"); };
  p_.Pelny = RadioButtonPelny.Checked();
  p_.Nakladka = CheckBoxNakladka.Checked();
  p_.Srednica = LiczbaOknoRury(e_, EditD);
  p_.Wysokosc = LiczbaOknoRury(e_, EditH);
  p_.Glebokosc = LiczbaOknoRury(e_, EditG);
  p_.SzerokoscPierscienia = LiczbaOknoRury(e_, EditB);
  if (p_.SzerokoscPierscienia == 0) {
    p_.SzerokoscPierscienia = p_.Srednica;
    info("Przyjęto szerokość pierścienia", "równą średnicy");
  }
  p_.SzerokoscNakladki = p_.Nakladka ? LiczbaOknoRury(e_, EditP) : 0;
  if (p_.SzerokoscNakladki > p_.SzerokoscPierscienia) {
    p_.SzerokoscPierscienia = p_.SzerokoscNakladki;
    info("Przyjęto szerokość pierścienia", "równą szerokości nakładki");
  }
  p_.PodzialObwodu = PodzialZPola(e_, EditPodz.Text());
  if (p_.PodzialObwodu < 8) {
    p_.PodzialObwodu = 8;
    info("Przyjęto podział obwodu króćca: 8", "");
  }
  p_.PodzialPierscienia = PodzialZPola(e_, EditPodzB.Text());
  if (p_.PodzialPierscienia == 0) {
    p_.PodzialPierscienia = 1;
    info("Przyjęto podział pierścienia: 1", "");
  }
  p_.PodzialNakladki = p_.Nakladka ? PodzialZPola(e_, EditPodzP.Text()) : 0;
  if (p_.Nakladka && p_.PodzialNakladki == 0) {
    p_.PodzialNakladki = 1;
    info("Przyjęto podział nakładki: 1", "");
  }
  p_.GruboscKrocca = gk, p_.GruboscPierscienia = gb, p_.GruboscNakladki = gp;
  opis_ = EditOpis.Text().empty() ? "Króciec" : EditOpis.Text();
  SetModalResult(ui::mrOk);
}

namespace {

// The fitting dialogs of a shell model as they open, without a task's
// lists; the elbow and the nozzle with their last groups shown.
template <class FOknoRury, class P>
std::unique_ptr<ui::FormSample> ProbkaOkucia() {
  struct Stan {
    Edytor e;
    P p{};
    std::string opis;
  };
  return ui::MakeSample<Stan>([](Stan& s) {
    s.e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    if constexpr (std::is_constructible_v<FOknoRury, Edytor&, P&, std::string&>) return std::make_unique<FOknoRury>(s.e, s.p, s.opis);
    else return std::make_unique<FOknoRury>(s.e, s.p);
  });
}
const ui::FormRegistration kRejestracjaRury{"Tobrin6", "TFormRura", [] { return ProbkaOkucia<TFormRura, TParametryRury>(); }};
const ui::FormRegistration kRejestracjaKolana{"Tobrin6", "TFormKolano",
                                               [] { return ProbkaOkucia<TFormKolano, TParametryKolana>(); }};
const ui::FormRegistration kRejestracjaPierscienia{
    "Tobrin6", "TFormPierscien", [] { return ProbkaOkucia<TFormPierscien, TParametryPierscienia>(); }};
const ui::FormRegistration kRejestracjaKrocca{"Tobrin6", "TFormKrociec",
                                               [] { return ProbkaOkucia<TFormKrociec, TParametryKrocca>(); }};

}  // namespace

}  // namespace qd6::edytor
