// The dialog "Bryły obrotowe i pochodne" of the cylinder family.
#include "editor/okno/siatka/dane_walca.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/siatka/dane_kuli.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/siatka/listy_grubosci.h"
#include "editor/okno/nowy/dane_stozka.h"
#include "editor/okno/siatka/obszar_prostokata.h"
#include "editor/porady.h"
#include "ui/rejestr_formularzy.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace {

double LiczbaDaneWalca(const Edytor& e, const ui::Edit& p) {
  const double v = TekstNaLiczbe(e.Liczby, p.Text());
  return std::isfinite(v) ? v : 0;
}

}  // namespace

bool CzytajProfilPobocznicy(const Edytor& e, const std::string& plik, std::string& opis, std::vector<TPunktProfilu>& punkty) {
  std::ifstream f(plik, std::ios::binary);
  if (!f) {
    KomunikatEdytora(e, "BŁĄD", "Brak pliku", std::filesystem::path(plik).filename().string(), "OK");
    return false;
  }
  std::string linia;
  std::getline(f, linia);
  if (!linia.empty() && linia.back() == '\r') linia.pop_back();
  opis = platform::Cp1250NaUtf8(linia);
  std::vector<TPunktProfilu> wynik;
  int numerLinii = 1;
  while (std::getline(f, linia)) {
    ++numerLinii;
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    std::istringstream s(linia);
    std::string n, r, h, reszta;
    if (!(s >> n)) continue;  // an empty line
    s >> r >> h;
    TPunktProfilu p;
    const double numer = TekstNaLiczbe(e.Liczby, n);
    p.Promien = TekstNaLiczbe(e.Liczby, r);
    p.Wysokosc = TekstNaLiczbe(e.Liczby, h);
    if (h.empty() || !std::isfinite(numer) || numer != std::trunc(numer) || !std::isfinite(p.Promien) ||
        !std::isfinite(p.Wysokosc)) {
      KomunikatEdytora(e, "BŁĄD", "Błąd w linii " + std::to_string(numerLinii), std::filesystem::path(plik).filename().string(), "OK");
      return false;
    }
    p.Numer = static_cast<std::int32_t>(numer);
    wynik.push_back(p);
  }
  if (wynik.size() < 2) {
    KomunikatEdytora(e, "BŁĄD", "Za mało punktów pobocznicy", std::filesystem::path(plik).filename().string(), "OK");
    return false;
  }
  punkty = std::move(wynik);
  return true;
}

void WypelnijListyBryly(Edytor& e, ui::Label& labelMat, ui::ComboBox& mat, ui::ComboBox& gr) {
  std::vector<TMaterial> m;
  if (e.Pliki().MAT.Istnieje() && CzytajPlik<&PlikiZadania::MAT>(e.zadanie.Pliki, m) && !m.empty()) {
    for (const TMaterial& r : m) mat.Items().Add(r.Nazwa.Tekst());
    labelMat.SetVisible(true);
    mat.SetVisible(true);
    mat.SetItemIndex(0);
  }
  gr.Items().Add("0,25 m");
  std::vector<TGrubosc> g;
  if (e.Pliki().GRU.Istnieje() && CzytajPlik<&PlikiZadania::GRU>(e.zadanie.Pliki, g))
    for (const TGrubosc& r : g) gr.Items().Add(GruboscListy(e, r.h));
  gr.SetItemIndex(0);
}

ui::Column OpisGrubosciBryly(const PolaGrubosciBryly& p, const char* naWysokosci) {
  p.LabelMat.SetCaption("Materiał");
  p.ComboBoxMat.Style = ui::csDropDownList;
  p.ComboBoxMat.SetHint("Materiał nowych elementów");
  p.LabelMat.SetVisible(false);
  p.ComboBoxMat.SetVisible(false);
  p.LabelGr.SetCaption("Grubość");
  p.ComboBoxGr.SetHint("Grubość nowych elementów");
  p.CheckBoxZm.SetCaption("Grubość zmienna z wysokością");
  p.GroupBoxGr.SetVisible(false);
  p.LabelGrP1.SetCaption("przy");
  p.LabelGrP2.SetCaption("podstawie");
  p.LabelGrH1.SetCaption(naWysokosci);
  // The second line of the top thickness shows "H=" and the height.
  return ui::Column{ui::Grid(3, {&p.LabelMat, ui::Chars(p.ComboBoxMat, 24), ui::Empty(),
                                 &p.LabelGr, ui::Chars(p.ComboBoxGr, 12), &p.CheckBoxZm}),
                    ui::Group(p.GroupBoxGr, ui::Row{ui::Column{&p.LabelGrP1, &p.LabelGrP2}.Gap(0),
                                                    ui::Spin(p.EditGrP, p.UpDownGrP, 9),
                                                    ui::Column{&p.LabelGrH1, ui::Item(&p.LabelGrH2).MinWidth(80)}.Gap(0),
                                                    ui::Spin(p.EditGrH, p.UpDownGrH, 9)})};
}

ui::Group OpisSrodkaBryly(ui::GroupBox& g, const std::array<ui::Label*, 3>& l, const std::array<ui::Edit*, 3>& p,
                          const std::array<ui::UpDown*, 3>& u) {
  g.SetCaption(" Wsp.środka podstawy ");
  const char* osie[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) l[i]->SetCaption(osie[i]);
  return ui::Group(g, ui::Grid(2, {l[0], ui::Spin(*p[0], *u[0], 12), l[1], ui::Spin(*p[1], *u[1], 12), l[2],
                                   ui::Spin(*p[2], *u[2], 12)}));
}

ui::Buttons PrzyciskiBryly(ui::Label& enter, ui::SpeedButton& pomoc, ui::Button& ok, ui::SpeedButton& anuluj,
                           const char* podpowiedzOK) {
  enter.SetCaption("Zakończ klawiszem Enter");
  enter.SetVisible(false);
  pomoc.SetCaption("?");
  pomoc.SetHint("Porada");
  ok.SetCaption("OK");
  ok.SetHint(podpowiedzOK);
  anuluj.SetCaption("Anuluj");
  anuluj.SetHint("Zamykanie okna bez dalszych działań");
  return ui::Buttons{&enter, ui::Stretch(), &pomoc, &ok, &anuluj};
}

void GruboscZmiennaBryly(const PolaGrubosciBryly& p) {
  const bool z = p.CheckBoxZm.Checked();
  p.EditGrP.SetText(p.ComboBoxGr.Text());
  p.EditGrH.SetText(p.ComboBoxGr.Text());
  p.GroupBoxGr.SetVisible(z);
  p.LabelGr.SetVisible(!z);
  p.ComboBoxGr.SetVisible(!z);
  p.LabelGrH2.SetCaption("H=" + p.EditH.Text());
}

std::int32_t NumerGrubosciBryly(Edytor& e, double t) {
  std::vector<TGrubosc> g;
  const PlikZadania& gru = e.Pliki().GRU;
  if (gru.Istnieje() && !OdczytUdany(e, gru, gru.CzytajWszystkie(g))) return 0;
  for (std::size_t i = g.size(); i-- > 0;)
    if (g[i].h == t) return static_cast<std::int32_t>(i + 1);
  TGrubosc nowa{};
  nowa.h = t;
  g.push_back(nowa);
  if (!ZapisUdany(e, gru, gru.ZapiszWszystkie(g))) return 0;
  e.LiczbaGrubosci = static_cast<std::int32_t>(g.size());
  return e.LiczbaGrubosci;
}

TFormDaneWalca::TFormDaneWalca(Edytor& e) : Form("TFormDaneWalca"), e_(e) {
  SetCaption("Bryły obrotowe i pochodne");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  profil_ = e.Obszary.ProfilPobocznicy;
  UlozPola();
  PodlaczPola();
  PodlaczPrzyciski();
  Otworz();
}

void TFormDaneWalca::UlozPola() {
  LabelOpis.SetCaption("Opis grupy");
  const struct {
    ui::RadioButton* r;
    const char* opis;
  } rodzaje[] = {{&RadioButtonWalc, "Walec"}, {&RadioButtonBecz, "Beczka"}, {&RadioButtonLup, "Łupina"},
                 {&RadioButtonBok, "Pobocznica"}};
  for (const auto& r : rodzaje) r.r->SetCaption(r.opis);
  const struct {
    ui::Label* l;
    ui::Edit* p;
    ui::UpDown* u;
    const char* opis;
    const char* podpowiedz;
  } pola[] = {{&LabelH, &EditH, &UpDownH, "Wysokość H", "Wysokość formy"},
              {&LabelR, &EditR, &UpDownR, "Promień podst.", "Promień podstawy walca"},
              {&LabelK, &EditK, &UpDownK, "Kąt", "Kąt środkowy walca"},
              {&LabelPh, &EditPh, &UpDownPh, "Podział H", "Podział wysokości"},
              {&LabelRp, &EditRp, &UpDownRp, "Promień H/2", "Promień w połowie wysokości"},
              {&LabelPk, &EditPk, &UpDownPk, "Podział kąta", "Podział obwodowy"}};
  for (const auto& p : pola) {
    p.l->SetCaption(p.opis);
    p.p->SetHint(p.podpowiedz);
  }
  CheckBoxKono.SetCaption("Konoida");
  CheckBoxKono.SetVisible(false);
  GroupBoxOs.SetCaption(" Oś równoległa ");
  const struct {
    ui::RadioButton* r;
    const char* opis;
  } osie[] = {{&RadioButtonX, "do osi X"}, {&RadioButtonY, "do osi Y"}, {&RadioButtonZ, "do osi Z"}};
  for (const auto& o : osie) o.r->SetCaption(o.opis);
  // The kinds' fields at the left (the shell's captions too), the base
  // centre and the axis at the right, the material and thickness under
  // them.
  const auto napisy = [](ui::Label& l, std::initializer_list<std::string> t) { return ui::Item(&l).Texts(t); };
  ui::Describe(
      *this,
      {ui::Row{&LabelOpis, ui::Chars(EditOpis, 28)},
       ui::Row{&RadioButtonWalc, &RadioButtonBecz, &RadioButtonLup, &RadioButtonBok},
       ui::Row{ui::Column{ui::Grid(2, {napisy(LabelH, {"Długość L"}), ui::Spin(EditH, UpDownH, 9),
                                       napisy(LabelR, {"Szerokość B"}), ui::Spin(EditR, UpDownR, 9),
                                       &LabelK, ui::Spin(EditK, UpDownK, 9),
                                       napisy(LabelPh, {"Podział L"}), ui::Spin(EditPh, UpDownPh, 9),
                                       napisy(LabelRp, {"Podział B"}), ui::Spin(EditRp, UpDownRp, 9),
                                       napisy(LabelPk, {"Wysokość"}), ui::Spin(EditPk, UpDownPk, 9)}),
                          &CheckBoxKono, ui::Stretch()},
               ui::Column{OpisSrodkaBryly(GroupBoxSrodek, {&LabelX0, &LabelY0, &LabelZ0}, {&EditX0, &EditY0, &EditZ0},
                                          {&UpDownX0, &UpDownY0, &UpDownZ0}),
                          ui::Group(GroupBoxOs, {&RadioButtonX, &RadioButtonY, &RadioButtonZ}), ui::Stretch()}},
       OpisGrubosciBryly(Grubosci(), "na wyskości"),
       PrzyciskiBryly(LabelEnter, SpeedButtonHelp, ButtonOK, SpeedButtonAnuluj, "Przyjęcie danych i utworzenie siatki")});
  OpenDialog1.Title = "Opis pobocznicy";
  OpenDialog1.Filter = "TXT|*.TXT";
}

// Field input: Enter rewrites the field and moves to OK; an arrow steps the
// value within its limits and moves to OK.
void TFormDaneWalca::PodlaczPola() {
  auto koniec = [this] {
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
  // The mid-height radius stays within R - H/2 .. R + H/2 of the typed R, H.
  auto wZakresie = [this](double r2) {
    const double R = LiczbaDaneWalca(e_, EditR), H = std::fabs(LiczbaDaneWalca(e_, EditH));
    return std::clamp(r2, R - H / 2, R + H / 2);
  };
  struct Dlugosc {
    ui::Edit* p;
    ui::UpDown* u;
    bool zeZnakiem;
    double krok, najmniej;  // the arrows' step and lower limit (-inf: none)
    bool zakres;
  };
  const double brak = -HUGE_VAL;
  const Dlugosc dlugosci[] = {{&EditX0, &UpDownX0, true, 1, brak, false},   {&EditY0, &UpDownY0, true, 1, brak, false},
                              {&EditZ0, &UpDownZ0, true, 1, brak, false},   {&EditH, &UpDownH, true, 1, brak, false},
                              {&EditR, &UpDownR, true, 1, 1, false},        {&EditRp, &UpDownRp, false, 1, 1, true},
                              {&EditGrP, &UpDownGrP, false, 0.1, 0.1, false}, {&EditGrH, &UpDownGrH, false, 0.1, 0.1, false}};
  for (const Dlugosc& d : dlugosci) {
    ui::Edit* p = d.p;
    const bool zakres = d.zakres, zeZnakiem = d.zeZnakiem;
    p->OnKeyPress = [this, p, zakres, zeZnakiem, koniec, wZakresie](ui::Component*, ui::KeyChar& k) {
      // The shell's width divisions sit in the mid-height box.
      if (zakres && RadioButtonLup.Checked()) {
        if (k == '\r') {
          k = 0;
          p->SetText(std::to_string(std::lround(std::fabs(LiczbaDaneWalca(e_, *p)))));
          koniec();
          return;
        }
        LabelEnter.SetVisible(true);
        FiltrujZnakLiczby(false, false, k);
        return;
      }
      if (k == '\r') {
        k = 0;
        const double v = LiczbaDaneWalca(e_, *p);
        p->SetText(MetryPola(e_, zakres ? wZakresie(v) : v));
        koniec();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, zeZnakiem, k);
    };
    const double krok = d.krok, najmniej = d.najmniej;
    const bool wysokosc = p == &EditH;
    d.u->OnClick = [this, p, krok, najmniej, zakres, wysokosc, koniec, wZakresie](ui::Component*, ui::UDBtnType b) {
      if (zakres && RadioButtonLup.Checked()) {
        const long n = std::lround(std::fabs(LiczbaDaneWalca(e_, *p))) + (b == ui::btNext ? 1 : -1);
        p->SetText(std::to_string(std::max(n, 1L)));
        koniec();
        return;
      }
      double v = std::max(LiczbaDaneWalca(e_, *p) + (b == ui::btNext ? krok : -krok), najmniej);
      if (wysokosc && std::fabs(v) < 0.001) v = 0;
      if (zakres) v = wZakresie(v);
      p->SetText(MetryPola(e_, v));
      if (wysokosc) LabelGrH2.SetCaption("H=" + EditH.Text());
      koniec();
    };
  }
  EditH.OnChange = [this](ui::Component*) { LabelGrH2.SetCaption("H=" + EditH.Text()); };
  EditGrP.OnChange = [this](ui::Component*) { EditGrH.SetText(EditGrP.Text()); };
  EditK.OnKeyPress = [this, koniec](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditK.SetText(StopniePola(e_, LiczbaDaneWalca(e_, EditK)));
      koniec();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, false, k);
  };
  UpDownK.OnClick = [this, koniec](ui::Component*, ui::UDBtnType b) {
    EditK.SetText(StopniePola(e_, std::max(LiczbaDaneWalca(e_, EditK) + (b == ui::btNext ? 10 : -10), 10.0)));
    koniec();
  };
  for (auto [p, u, najmniej] : {std::tuple{&EditPh, &UpDownPh, 1}, std::tuple{&EditPk, &UpDownPk, 2}}) {
    ui::Edit* pole = p;
    const int min = najmniej;
    p->OnKeyPress = [this, pole, koniec](ui::Component*, ui::KeyChar& k) {
      // The shell's rise sits in the angle-division box.
      const bool wzniesienie = pole == &EditPk && RadioButtonLup.Checked();
      if (k == '\r') {
        k = 0;
        pole->SetText(wzniesienie ? MetryPola(e_, LiczbaDaneWalca(e_, *pole)) : std::to_string(PodzialZPola(e_, pole->Text())));
        koniec();
        return;
      }
      LabelEnter.SetVisible(true);
      if (wzniesienie) FiltrujZnakLiczby(false, true, k);
      else FiltrujZnakLiczby(true, false, k);
    };
    u->OnClick = [this, pole, min, koniec](ui::Component*, ui::UDBtnType b) {
      if (pole == &EditPk && RadioButtonLup.Checked()) {
        pole->SetText(MetryPola(e_, LiczbaDaneWalca(e_, *pole) + (b == ui::btNext ? 0.5 : -0.5)));
        koniec();
        return;
      }
      pole->SetText(std::to_string(std::max(PodzialZPola(e_, pole->Text()) + (b == ui::btNext ? 1 : -1), min)));
      koniec();
    };
  }
  ComboBoxGr.OnKeyPress = [this, koniec](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      koniec();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, false, k);
  };
  CheckBoxZm.OnClick = [this](ui::Component*) { GruboscZmiennaBryly(Grubosci()); };
}

void TFormDaneWalca::PodlaczPrzyciski() {
  for (ui::RadioButton* r : {&RadioButtonWalc, &RadioButtonBecz, &RadioButtonLup}) r->OnClick = [this](ui::Component*) { Rodzaj(); };
  RadioButtonBok.OnClick = [this](ui::Component*) {
    Rodzaj();
    if (!CzytajProfil()) SetModalResult(ui::mrAbort);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Siatka walca");
  OtwarcieDialogu(e_, *this, "Siatka walca", ButtonOK, EditOpis);
}

// The lists of the task, then the last surface's kind and values.
void TFormDaneWalca::Otworz() {
  WypelnijListyBryly(e_, LabelMat, ComboBoxMat, ComboBoxGr);
  EditK.SetText("360");
  const TParametryBryly& p = e_.Obszary.Bryla;
  if (p.Wysokosc > 0 && p.Lupina) RadioButtonLup.SetChecked(true);
  else if (p.Wysokosc > 0 && p.Beczka) RadioButtonBecz.SetChecked(true);
  else RadioButtonWalc.SetChecked(true);  // its click sets the boxes
  if (EditK.Text().find("°") == std::string::npos) EditK.SetText(EditK.Text() + "°");
}

void TFormDaneWalca::Rodzaj() {
  const bool beczka = RadioButtonBecz.Checked(), bok = RadioButtonBok.Checked(), lupina = RadioButtonLup.Checked();
  // The shell gives the boxes of the revolution kinds its own captions: the
  // length, the width, the length and width divisions, the rise.
  LabelH.SetCaption(lupina ? "Długość L" : "Wysokość H");
  LabelR.SetCaption(lupina ? "Szerokość B" : "Promień podst.");
  LabelPh.SetCaption(lupina ? "Podział L" : "Podział H");
  LabelRp.SetCaption(lupina ? "Podział B" : "Promień H/2");
  LabelPk.SetCaption(lupina ? "Wysokość" : "Podział kąta");
  EditH.SetText("3 m");
  EditR.SetText("3 m");
  EditPh.SetText("10");
  EditPk.SetText(lupina ? "0,5 m" : "64");
  if (beczka) EditRp.SetText("3,2 m");
  if (lupina) EditRp.SetText("10");
  if (bok) EditK.SetText("360°");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelRp, &EditRp, &UpDownRp}) c->SetVisible(beczka || lupina);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelK, &EditK, &UpDownK}) c->SetVisible(!lupina);
  CheckBoxKono.SetVisible(lupina);
  if (!lupina) CheckBoxKono.SetChecked(false);
  CheckBoxZm.SetVisible(!lupina);
  if (lupina && CheckBoxZm.Checked()) CheckBoxZm.SetChecked(false);
  GroupBoxGr.SetVisible(!lupina && CheckBoxZm.Checked());
  LabelGr.SetVisible(lupina || !CheckBoxZm.Checked());
  ComboBoxGr.SetVisible(lupina || !CheckBoxZm.Checked());
  (lupina ? RadioButtonX : RadioButtonZ).SetChecked(true);
  // The profile gives the height, radius and divisions: read-only there.
  for (ui::Edit* p : {&EditH, &EditR, &EditPh}) {
    p->SetReadOnly(bok);
    p->SetColor(bok ? ui::clInfoBk : ui::clWindow);
  }
  for (ui::UpDown* u : {&UpDownH, &UpDownR, &UpDownPh}) u->SetVisible(!bok);
  const TParametryBryly& r = e_.Obszary.Bryla;
  if (bok || !(r.Wysokosc > 0)) return;
  EditH.SetText(MetryPola(e_, r.Wysokosc));
  EditR.SetText(MetryPola(e_, r.Promien));
  EditPh.SetText(std::to_string(r.PodzialWysokosci));
  EditX0.SetText(MetryPola(e_, r.X0));
  EditY0.SetText(MetryPola(e_, r.Y0));
  EditZ0.SetText(MetryPola(e_, r.Z0));
  if (lupina) {
    EditRp.SetText(std::to_string(r.PodzialSzerokosci));
    EditPk.SetText(MetryPola(e_, r.DrugiPromien));
  } else {
    EditK.SetText(StopniePola(e_, r.Kat));
    EditPk.SetText(std::to_string(r.PodzialObwodu));
  }
  if (beczka) EditRp.SetText(MetryPola(e_, r.DrugiPromien));
  (r.Os == 1 || r.Os == 4 ? RadioButtonX : r.Os == 2 || r.Os == 5 ? RadioButtonY : RadioButtonZ).SetChecked(true);
}

bool TFormDaneWalca::CzytajProfil() {
  const std::string folder = platform::GetCurrentFolder();
  OpenDialog1.InitialDir = folder;
  const bool wybrany = OpenDialog1.Execute();
  std::string opis;
  std::vector<TPunktProfilu> punkty;
  const bool ok = wybrany && CzytajProfilPobocznicy(e_, OpenDialog1.FileName, opis, punkty);
  static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
  if (!ok) return false;
  profil_ = punkty;
  EditOpis.SetText(opis);
  double dol = punkty[0].Wysokosc, gora = punkty[0].Wysokosc;
  const TPunktProfilu* najnizszy = &punkty[0];
  for (const TPunktProfilu& q : punkty) {
    gora = std::max(gora, q.Wysokosc);
    if (q.Wysokosc < dol) dol = q.Wysokosc, najnizszy = &q;
  }
  EditH.SetText(MetryPola(e_, gora - dol));
  EditR.SetText(MetryPola(e_, najnizszy->Promien));
  EditPh.SetText(std::to_string(punkty.size() - 1));
  std::vector<std::vector<std::string>> wiersze;
  for (const TPunktProfilu& q : punkty)
    wiersze.push_back({std::to_string(q.Numer), FormatujWartosc(e_.Liczby, 0, 4, 4, q.Promien), FormatujWartosc(e_.Liczby, 0, 4, 4, q.Wysokosc)});
  ui::TPoint miejsce{Left(), Top()};
  PokazListeKolumn(e_, miejsce, "TFormListaPobocznicy", "Pobocznica", {"Nr", " R[m] ", " H[m] "}, wiersze);
  return true;
}

void TFormDaneWalca::ButtonOKClick() {
  TParametryBryly& p = e_.Obszary.Bryla;
  // The thickness is found or appended before any check: the record of an
  // entry chosen from the list, else the typed value's.
  double t = 0;
  std::int32_t grubosc = 0;
  if (!GruboscZPola(e_, ComboBoxGr, 1, t, grubosc)) return;
  if (grubosc == 0) grubosc = NumerGrubosciBryly(e_, t);
  if (grubosc == 0) return;
  p.Grubosc = grubosc;
  const bool lupina = RadioButtonLup.Checked();
  const std::int32_t ph = PodzialZPola(e_, EditPh.Text());
  p.Wysokosc = LiczbaDaneWalca(e_, EditH);
  p.Promien = LiczbaDaneWalca(e_, EditR);
  p.Walec = RadioButtonWalc.Checked();
  p.Lupina = lupina;
  p.Konoida = lupina && CheckBoxKono.Checked();
  p.Beczka = RadioButtonBecz.Checked();
  p.Pobocznica = RadioButtonBok.Checked();
  if (p.Beczka) p.DrugiPromien = LiczbaDaneWalca(e_, EditRp);
  p.Kat = LiczbaDaneWalca(e_, EditK);
  p.PodzialWysokosci = ph;
  // The shell: its width divisions from the mid-height box and its rise
  // from the angle-division box.
  std::int32_t pk = 0;
  if (lupina) {
    pk = static_cast<std::int32_t>(std::lround(std::fabs(LiczbaDaneWalca(e_, EditRp))));
    p.PodzialSzerokosci = pk;
    p.DrugiPromien = LiczbaDaneWalca(e_, EditPk);
  } else {
    pk = PodzialZPola(e_, EditPk.Text());
    p.PodzialObwodu = pk;
  }
  p.X0 = LiczbaDaneWalca(e_, EditX0), p.Y0 = LiczbaDaneWalca(e_, EditY0), p.Z0 = LiczbaDaneWalca(e_, EditZ0);
  p.Material = e_.LiczbaWezlow() > 0 && e_.Pliki().MAT.Istnieje() ? std::max(ComboBoxMat.ItemIndex(), 0) + 1 : 1;
  p.Os = RadioButtonX.Checked() ? 1 : RadioButtonY.Checked() ? 2 : 3;
  if (CheckBoxZm.Checked()) {
    p.GruboscPodstawy = LiczbaDaneWalca(e_, EditGrP), p.GruboscGorna = LiczbaDaneWalca(e_, EditGrH);
  } else {
    p.GruboscPodstawy = p.GruboscGorna = t;
  }
  if (lupina && p.DrugiPromien == 0) {
    KomunikatEdytora(e_, "UWAGA", "Wysokość łupiny nie może być zerem", "", "OK");
    EditPk.SetText("0,5 m");
    return;
  }
  if (ph == 0 || pk == 0) {
    KomunikatEdytora(e_, "UWAGA", "Podział nie może być zerowy", "", "OK");
    return;
  }
  if (p.Pobocznica) e_.Obszary.ProfilPobocznicy = profil_;
  SetModalResult(ui::mrOk);
}

namespace {

// The solid dialogs as a user meets them on a new task.
template <class F>
ui::FormRegistration RejestracjaBryly(const char* nazwa) {
  return {"Tobrin6", nazwa, [] { return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<F>(e); }); }};
}

const ui::FormRegistration kRejestracjaDanychKuli = RejestracjaBryly<TFormDaneKuli>("TFormDaneKuli");
const ui::FormRegistration kRejestracjaDanychWalca = RejestracjaBryly<TFormDaneWalca>("TFormDaneWalca");
const ui::FormRegistration kRejestracjaDanychStozka = RejestracjaBryly<TFormDaneStozka>("TFormDaneStozka");

}  // namespace

}  // namespace qd6::edytor
