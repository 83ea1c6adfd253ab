// The circular opening with its band of elements in a plate mesh.
#include "editor/okno/siatka/otwor_kolowy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/okno/siatka/drogowy.h"
#include "editor/okno/siatka/obszar_prostokata.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"
#include "editor/siatka/pierscien.h"
#include "editor/siatka/siatka.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string MetryOtworKolowy(const Edytor& e, int cyfry, double v) { return FormatujLiczbe(e.Liczby, cyfry, v) + " m"; }

double LiczbaOtworKolowy(const Edytor& e, const std::string& tekst) {
  const double v = TekstNaLiczbe(e.Liczby, tekst);
  return std::isfinite(v) ? v : 0;
}
double LiczbaOtworKolowy(const Edytor& e, const ui::Edit& p) { return LiczbaOtworKolowy(e, p.Text()); }

// A number field: Enter runs `enter`, other keys are filtered.
void PoleLiczbyOtworKolowy(ui::Edit& pole, bool calkowite, std::function<void()> enter) {
  pole.OnKeyPress = [calkowite, enter = std::move(enter)](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      enter();
      return;
    }
    FiltrujZnakLiczby(calkowite, false, k);
  };
}

}  // namespace

TFormOtworKolo::TFormOtworKolo(Edytor& e) : Form("TFormOtworKolo"), e_(e) {
  SetCaption("Otwór kołowy");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelPromien.SetCaption("Promień");
  CheckBoxOtwor.SetCaption("Zrobić otwór");
  CheckBoxOtwor.SetChecked(true);
  GroupBoxPasmo.SetCaption(" Pasmo wokół ");
  LabelSzer.SetCaption("Szerokość");
  LabelOdl1.SetCaption("Odl.węzłów");
  LabelOdl2.SetCaption("krawędzi");
  LabelPodz1.SetCaption("Podział");
  LabelPodz2.SetCaption("obwodu");
  LabelMat.SetCaption("Materiał");
  ComboBoxMat.Style = ui::csDropDownList;
  LabelGr.SetCaption("Grubość");
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The radius and the opening; the band's sizes, its material and
  // thickness in its group.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 11); };
  const auto dwa = [](ui::Label& a, ui::Label& b) { return ui::Column{&a, &b}.Gap(0); };
  ui::Describe(*this, {ui::Row{&LabelPromien, pole(EditPromien, UpDownPromien), &CheckBoxOtwor},
                       ui::Group(GroupBoxPasmo, {ui::Grid(2, {&LabelSzer, pole(EditSzer, UpDownSzer), dwa(LabelOdl1, LabelOdl2),
                                                              pole(EditOdl, UpDownOdl), dwa(LabelPodz1, LabelPodz2),
                                                              pole(EditPodz, UpDownPodz)}),
                                                 &LabelMat, ui::Chars(ComboBoxMat, 26), &LabelGr, ui::Chars(ComboBoxGr, 26)}),
                       ui::Buttons{&SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});

  // The lists: every material, every thickness with 2 digits.
  std::vector<TMaterial> m;
  if (CzytajPlik<&PlikiZadania::MAT>(e.Pliki(), m))
    for (const TMaterial& r : m) ComboBoxMat.Items().Add(r.Nazwa.Tekst());
  std::vector<TGrubosc> g;
  if (CzytajPlik<&PlikiZadania::GRU>(e.Pliki(), g))
    for (const TGrubosc& r : g) ComboBoxGr.Items().Add(MetryOtworKolowy(e_, 2, r.h));
  if (ComboBoxGr.Items().Count() == 0) ComboBoxGr.Items().Add(MetryOtworKolowy(e_, 2, 0.2));
  const TParametryOtworu& p = e.Obszary.Otwor;
  const double odchylka = TolerancjaWezlow(e);
  if (p.Promien > 0) {
    EditPromien.SetText(MetryOtworKolowy(e_, 4, p.Promien));
    EditSzer.SetText(MetryOtworKolowy(e_, 4, p.SzerokoscPasmaOtworu));
    EditOdl.SetText(MetryOtworKolowy(e_, 4, p.OdstepWezlow));
    EditPodz.SetText(std::to_string(p.PodzialObwodu));
    CheckBoxOtwor.SetChecked(p.ZrobicOtwor);
    const int ig = p.Grubosc - 1, im = p.Material - 1;
    ComboBoxGr.SetItemIndex(ig >= 0 && ig < ComboBoxGr.Items().Count() ? ig : 0);
    ComboBoxMat.SetItemIndex(im >= 0 && im < ComboBoxMat.Items().Count() ? im : 0);
  } else {
    EditPromien.SetText("1 m");
    EditSzer.SetText("0,3 m");
    EditOdl.SetText(MetryOtworKolowy(e_, 2, 2 * odchylka));
    EditPodz.SetText("18");
    ComboBoxGr.SetItemIndex(0);
    ComboBoxMat.SetItemIndex(ComboBoxMat.Items().Count() > 0 ? 0 : -1);
  }

  // The radius is never less than the band.
  auto promien = [this](double r) {
    EditPromien.SetText(MetryOtworKolowy(e_, 4, std::max(r, LiczbaOtworKolowy(e_, EditSzer))));
    ButtonOK.SetFocus();
  };
  PoleLiczbyOtworKolowy(EditPromien, false, [this, promien] { promien(LiczbaOtworKolowy(e_, EditPromien)); });
  UpDownPromien.OnClick = [this, promien](ui::Component*, ui::UDBtnType b) {
    promien(LiczbaOtworKolowy(e_, EditPromien) + (b == ui::btNext ? 1 : -1));
  };
  // A band of 0 takes the mean mesh cell.
  PoleLiczbyOtworKolowy(EditSzer, false, [this] {
    double s = std::fabs(LiczbaOtworKolowy(e_, EditSzer));
    if (s == 0) s = (e_.Naglowek().OczkoX + e_.Naglowek().OczkoY) / 2.0;
    EditSzer.SetText(MetryOtworKolowy(e_, 2, s));
    ButtonOK.SetFocus();
  });
  UpDownSzer.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditSzer.SetText(MetryOtworKolowy(e_, 2, std::max(0.1, LiczbaOtworKolowy(e_, EditSzer) + (b == ui::btNext ? 0.1 : -0.1))));
    if (LiczbaOtworKolowy(e_, EditPromien) < LiczbaOtworKolowy(e_, EditSzer)) EditPromien.SetText(MetryOtworKolowy(e_, 4, LiczbaOtworKolowy(e_, EditSzer)));
  };
  // The first value of the current thickness stands for 0 in the distance
  // and the thickness.
  auto pierwszaGrubosc = [this] {
    const double h = e_.Przekroje.AktualnaGrubosc.h;
    return h > 0 ? h : 0.2;
  };
  PoleLiczbyOtworKolowy(EditOdl, false, [this, pierwszaGrubosc] {
    double d = std::fabs(LiczbaOtworKolowy(e_, EditOdl));
    if (d == 0) d = pierwszaGrubosc();
    EditOdl.SetText(MetryOtworKolowy(e_, 2, d));
    ButtonOK.SetFocus();
  });
  UpDownOdl.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    EditOdl.SetText(MetryOtworKolowy(e_, 2, std::max(0.01, LiczbaOtworKolowy(e_, EditOdl) + (b == ui::btNext ? 0.01 : -0.01))));
  };
  PoleLiczbyOtworKolowy(EditPodz, true, [this] { ButtonOK.SetFocus(); });
  UpDownPodz.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const int n = static_cast<int>(LiczbaOtworKolowy(e_, EditPodz)) + (b == ui::btNext ? 1 : -1);
    EditPodz.SetText(std::to_string(std::max(4, n)));
  };
  ComboBoxGr.OnKeyPress = [this, pierwszaGrubosc](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      if (LiczbaOtworKolowy(e_, ComboBoxGr.Text()) == 0) ComboBoxGr.SetText(MetryOtworKolowy(e_, 2, pierwszaGrubosc()));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
  CheckBoxOtwor.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Okrągły otwór");
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // The prompter's text on every activation.
  OnActivate = [this, raz = false](ui::Component*) mutable {
    if (!raz) {
      raz = true;
      Sufler(e_, "Okrągły otwór");
    }
    ButtonOK.SetFocus();
  };
}

void TFormOtworKolo::OK() {
  const double r = std::fabs(LiczbaOtworKolowy(e_, EditPromien)), s = std::fabs(LiczbaOtworKolowy(e_, EditSzer));
  const double od = std::fabs(LiczbaOtworKolowy(e_, EditOdl));
  const double podzial = LiczbaOtworKolowy(e_, EditPodz);
  // A count of 0 gives no division step: the least the arrows allow.
  const std::int32_t n = std::max<std::int32_t>(4, static_cast<std::int32_t>(std::isfinite(podzial) ? podzial : 4));
  if (!(r > 0) || !(s > 0)) {
    KomunikatEdytora(e_, "BŁĄD", "Promień nie może być zerem", "");
    return;
  }
  std::int32_t material = 1, grubosc = 1;
  if (!NumeryMaterialuIGrubosci(e_, ComboBoxMat, ComboBoxGr, material, grubosc)) return;
  e_.Przekroje.NumerGrubosci = grubosc;
  TParametryOtworu& o = e_.Obszary.Otwor;
  o = TParametryOtworu{};
  o.Promien = std::max(r, s);
  o.SzerokoscPasmaOtworu = s;
  o.OdstepWezlow = od;
  o.PodzialObwodu = n;
  o.Material = static_cast<std::uint8_t>(material);
  o.Grubosc = static_cast<std::uint8_t>(grubosc);
  o.ZrobicOtwor = CheckBoxOtwor.Checked();
  TParametryBelki& b = e_.Obszary.Belka;
  b = TParametryBelki{};
  b.KsztaltOsi = 3;
  b.Promien = o.Promien;
  b.Szerokosc = static_cast<std::int32_t>(std::lround(s * 100));
  b.MinOdleglosc = od;
  b.KrokPodzialu = (s / 2 + o.Promien) * 2 * std::numbers::pi / n;
  b.PolaczPrawa = true;
  b.PolaczLewa = !o.ZrobicOtwor;
  b.Material = o.Material;
  b.Grubosc = o.Grubosc;
  SetModalResult(ui::mrOk);
}

bool WykonajOtwor(Edytor& e, double x, double y, double z) {
  if (e.Obszary.Belka.KsztaltOsi != 3 || !(e.Obszary.Belka.Promien > 0)) return false;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  if (PierscienBelki(e, {x, y, z}) == 0) return false;
  return ZapiszPasmoBelki(e);
}

bool ZapiszPasmoBelki(Edytor& e) {
  PolaczBliskieWezly(e, TolerancjaWezlow(e));
  return ZapiszSiatke(e);
}

OtworOkna::OtworOkna(Edytor& e, TFormDane& okno)
    : DodajOtwor(&okno.EdycjaGeometrii->PopupMenuPlyty, "DodajOtwor", "Dodaj otwór.."), e_(e), okno_(okno) {
  ui::PopupMenu& menu = okno.EdycjaGeometrii->PopupMenuPlyty;
  popupPoprzedni_ = menu.OnPopup;
  menu.OnPopup = [this](ui::Component* c) {
    if (popupPoprzedni_) popupPoprzedni_(c);
    const std::int32_t N = LiczbaZywychPlaskich(e_);
    DodajOtwor.SetVisible(N > 0 && okno_.SpeedButtonMenu.Down() && e_.TypModelu() == TypModeluZadania::Plyta);
  };
  DodajOtwor.OnClick = [this](ui::Component*) { NowyOtwor(); };
  Jezdnia = std::make_unique<JezdniaOkna>(e_, okno);
}

OtworOkna::~OtworOkna() = default;

void OtworOkna::NowyOtwor() {
  if (e_.Pliki().EGR.Istnieje() &&
      !KomunikatEdytora(e_, "PYTANIE", "Podłoże trzeba zadać na nowo", "Kontynuować?", "Tak", "Nie"))
    return;
  okno_.KoniecTrybuEdycji(false, false);
  TFormOtworKolo d(e_);
  if (d.ShowModal() != ui::mrOk) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Wybierz środek otworu",
      [this] {
        if (e_.ZbiorWyboru.empty()) return;
        const std::int32_t n = e_.ZbiorWyboru.front();
        if (n < 1 || n > e_.LiczbaWezlow()) return;
        const TWezel w = e_.WspolrzedneWezlow[n - 1];
        e_.ZbiorWyboru.clear();
        WykonajOtwor(e_, w.x, w.y, w.z);
        // One opening ends the command.
        okno_.SpeedButtonZakoncz.Click();
        okno_.Przerysuj();
      },
      false, false);
}

namespace {

const ui::FormRegistration kRejestracjaOtworu{"Tobrin6", "TFormOtworKolo", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormOtworKolo>(e); });
}};

}  // namespace

}  // namespace qd6::edytor
