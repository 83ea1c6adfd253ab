#include "results/design/zelbet_plyt/zelbet_plyt_strefy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tarcza.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/dialogi/odchylka.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/listy/odczyty.h"
#include "results/obwiednia.h"
#include "results/sily_plaskie.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

std::vector<std::string> GatunkiStref(bool en) {
  std::vector<std::string> l;
  if (en) {
    // The EN list of the zone dialog ends at the own steel.
    for (int i = 0; i < 10; ++i) l.push_back(GatunkiStaliEN[static_cast<std::size_t>(i)]);
  } else {
    for (const TGatunekStaliPNB& g : GatunkiStaliPNB) l.push_back(g.Nazwa);
  }
  return l;
}

namespace {

int WierszPNB(int wiersz) { return std::clamp(wiersz, 1, kLiczbaGatunkowPNB); }

// fyd of a row of the list: the PN-B table's; an EN grade's fyk/γs in the
// situation of the current set (its fyk in the accidental one), as the EN
// data dialogs take it; the own EN steel has none.
double FydWiersza(const Wyniki& w, bool en, int wiersz) {
  if (en) {
    const char* fyk = FykGatunkuEN(wiersz - 1);
    return fyk ? FydEN(std::atof(fyk), w.ZelbetPlyt.AktualneDaneZelb.Sytuacja) : 0;
  }
  return TekstNaLiczbe(w.Liczby, GatunkiStaliPNB[static_cast<std::size_t>(WierszPNB(wiersz) - 1)].Fyd);
}

}  // namespace

TFormDaneStrefy::TFormDaneStrefy(Wyniki& w) : Form("TFormDaneStrefy"), w_(w), en_(NormaENZelbetu(w)) {
  SetCaption("Dozbrojenie strefy przeciążonej");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelStal.SetCaption("Stal");
  ComboBoxStal.Style = ui::csDropDownList;
  ComboBoxStal.SetHint("Materiał wkładek dozbrojenia");
  LabelFi.SetCaption("Średnica");
  ComboBoxFi.Style = ui::csDropDownList;
  ComboBoxFi.SetHint("Średnica wkładek dozbrojenia");
  GroupBoxCo.SetCaption(" Co pokazać ");
  RadioButtonPola.SetCaption("Pola zbrojenia");
  RadioButtonPola.SetChecked(true);
  RadioButtonLiczby.SetCaption("Liczby wkładek");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Wybór miejsca przeciążonego");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  // The steel and the diameter side by side over what is shown; "Usuń",
  // "?" and "Anuluj" at the left of the foot, OK at its right.
  ui::Describe(*this, {ui::Grid(2, {&LabelStal, &LabelFi, ui::Chars(ComboBoxStal, 12), ui::Chars(ComboBoxFi, 12)}),
                       ui::Group(GroupBoxCo, {&RadioButtonPola, &RadioButtonLiczby}),
                       ui::Buttons{ui::Item(&SpeedButtonUsun).MinWidth(50), ui::Item(&SpeedButtonHelp).MinWidth(20),
                                   ui::Item(&SpeedButtonAnuluj).MinWidth(76), ui::Stretch(), ui::Item(&ButtonOK).MinWidth(76)}});
  OnShow = [this](ui::Component*) { FormActivate(); };
  ComboBoxStal.OnChange = [this](ui::Component*) { ComboBoxStalChange(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Dozbrojenie strefy"); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Dozbrojenie strefy");
    ButtonOK.SetFocus();
  };
}

void TFormDaneStrefy::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const TDaneStrefy& d = w_.ZelbetPlyt.DaneStrefy;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Dozbrojenie strefy");
  ComboBoxStal.Items().Clear();
  for (const std::string& g : GatunkiStref(en_)) ComboBoxStal.Items().Add(g);
  ComboBoxStal.SetItemIndex(std::clamp<int>(d.Stal, 1, ComboBoxStal.Items().Count()) - 1);
  fydWlasna_ = d.Stal == GatunekWlasnyStref(en_) ? d.Fyd : 0;
  WypelnijSrednice();
  RadioButtonPola.SetChecked(d.Pola == 1);
  RadioButtonLiczby.SetChecked(d.Pola != 1);
  const auto& M = w_.Rysunek.MiejscaOdczytu;
  SpeedButtonUsun.SetVisible(
      std::any_of(M.begin(), M.end(), [](const TMiejsceOdczytu& m) { return m.Rodzaj == kOdczytStrefy; }));
  ButtonOK.SetFocus();
}

void TFormDaneStrefy::WypelnijSrednice() {
  const int wiersz = WierszPNB(ComboBoxStal.ItemIndex() + 1);
  const double fi = w_.ZelbetPlyt.DaneStrefy.Srednica;
  ComboBoxFi.Items().Clear();
  // An EN grade offers the bars of the EN data dialogs (6 to at most
  // 32 mm); the PN-B lists stop at 32 mm, as the wall's do.
  if (en_)
    WypelnijSredniceGatunkuEN(ComboBoxFi, ComboBoxStal.ItemIndex());
  else
    for (const std::string& s : SredniceGatunku(wiersz, true)) ComboBoxFi.Items().Add(s + " mm");
  int wybor = -1;
  if (fi != 0) {
    const std::string t = FormatujWartosc(w_.Liczby, 0, 4, 1, fi) + " mm";
    for (int i = 0; i < ComboBoxFi.Items().Count(); ++i)
      if (std::fabs(TekstNaLiczbe(w_.Liczby, ComboBoxFi.Items()[i]) - fi) < 1e-6 || ComboBoxFi.Items()[i] == t) wybor = i;
  }
  // The default: 8 mm under EN (the list's second item), the PN-B row's.
  if (wybor < 0) wybor = std::min(en_ ? 1 : DomyslnaSrednica(wiersz), ComboBoxFi.Items().Count() - 1);
  ComboBoxFi.SetItemIndex(wybor);
}

void TFormDaneStrefy::ComboBoxStalChange() {
  const TDaneStrefy& d = w_.ZelbetPlyt.DaneStrefy;
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (!en_ && ComboBoxStal.ItemIndex() + 1 == GatunekWlasnyStref(false)) {
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
    TFormOdchylka o(w_);
    PrzygotujDialog(w_, o, 100, 100);
    o.Rodzaj = RodzajOdchylki::WytrzymaloscOd100;
    o.SetCaption("Wytrz.obliczeniowa");
    const double fyd = fydWlasna_ != 0 ? fydWlasna_ : d.Stal == GatunekWlasnyStref(false) ? d.Fyd : 0;
    o.EditOdchylka.SetText(fyd != 0 ? Mpa(w_, fyd) : "210 MPa");
    if (o.ShowModal() == ui::mrOk)
      fydWlasna_ = TekstNaLiczbe(w_.Liczby, o.EditOdchylka.Text());
    else
      ComboBoxStal.SetItemIndex(std::clamp<int>(d.Stal, 1, ComboBoxStal.Items().Count()) - 1);
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  }
  WypelnijSrednice();
}

void TFormDaneStrefy::ButtonOKClick() {
  TDaneStrefy& d = w_.ZelbetPlyt.DaneStrefy;
  const int wiersz = ComboBoxStal.ItemIndex() + 1;
  d.Stal = static_cast<std::uint8_t>(wiersz);
  d.Fyd = wiersz == GatunekWlasnyStref(en_) ? (fydWlasna_ != 0 ? fydWlasna_ : 210) : FydWiersza(w_, en_, wiersz);
  d.Srednica = ComboBoxFi.ItemIndex() >= 0 ? TekstNaLiczbe(w_.Liczby, ComboBoxFi.Items()[ComboBoxFi.ItemIndex()]) : 0;
  d.Pola = RadioButtonPola.Checked() ? 1 : 0;
  SetModalResult(ui::mrOk);
}

void TFormDaneStrefy::SpeedButtonUsunClick() {
  UsunOdczytyRodzaju(w_, kOdczytStrefy);
  if (w_.ZelbetPlyt.Okno.Odswiez) w_.ZelbetPlyt.Okno.Odswiez();
  SpeedButtonUsun.SetVisible(false);
}

bool PokazDaneStrefy(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TDaneStrefy& d = s.DaneStrefy;
  if (d.Stal == 0) {
    const TZbrojenieObszaru& z = s.AktualneDaneZelb;
    d.Stal = z.Stal[0];
    d.Fyd = z.Fyd[0];
    d.Srednica = z.Srednica[0];
  }
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  TFormDaneStrefy f(w);
  PrzygotujDialog(w, f);
  const int wynik = f.ShowModal();
  MiejsceDialogow(w) = {f.Left(), f.Top()};
  if (wynik != ui::mrOk && s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  return wynik == ui::mrOk;
}

std::vector<std::int32_t> ElementyPrzeciazone(const Wyniki& w) {
  const auto& Z = w.ZelbetPlyt.ZbrojenieWPunktach;
  std::vector<std::int32_t> r;
  for (std::size_t i = 0; i < Z.size(); ++i) {
    const std::int32_t e = static_cast<std::int32_t>(i + 1);
    if (Z[i].Miejsce != 0 && (Z[i].Pola[0] < 0 || Z[i].Pola[1] < 0) && ElementPlaskiWidoczny(w, e)) r.push_back(e);
  }
  return r;
}

PoleStrefy PoleStrefyPrzeciazonej(double s, float znak, double t, double fc, double fy) {
  PoleStrefy p;
  if (!(znak < 0) || !(s < 0) || fy <= 0) return p;
  p.Pole = (-s - 0.85 * fc) * t / fy * 1e6;
  if (p.Pole > 0) {
    p.Pole = std::max({p.Pole, 0.15 * -s * t / fy * 1e6, 0.003 * t * 1e6});
    if (p.Pole >= 40000 * t) {
      p.Pole = 40000 * t;
      p.Zmien = true;
    }
  } else {
    p.Pole = 0;
  }
  return p;
}

namespace {

// A bar diameter as the lists write it ("5,5", "12"): a whole number of
// millimetres without decimals, a half one with its own.
std::string DiametrStrefy(const UstawieniaLiczb& L, double d) { return FormatujWartosc(L, 0, 5, 0, d); }

}  // namespace

std::vector<std::string> LinieStrefy(const UstawieniaLiczb& L, bool en, const TDaneStrefy& d, const PoleStrefy& x,
                                     const PoleStrefy& y) {
  std::vector<std::string> l;
  const std::vector<std::string> gatunki = GatunkiStref(en);
  if (d.Stal != 0 && d.Stal == GatunekWlasnyStref(en))
    l.push_back("fyd=" + FormatujWartosc(L, 2, 4, 0, d.Fyd) + "MPa");
  else
    l.push_back(d.Stal >= 1 && d.Stal <= gatunki.size() ? gatunki[d.Stal - 1u] : "");
  const struct {
    const PoleStrefy& p;
    const char* pole;
    const char* liczba;
  } kierunki[] = {{x, "Ax=", "X="}, {y, "Ay=", "Y="}};
  for (const auto& k : kierunki) {
    if (!(k.p.Pole > 0)) continue;
    if (k.p.Zmien)
      l.push_back("Zmień beton");
    else if (d.Pola == 1)
      l.push_back(k.pole + FormatujWartosc(L, 2, 4, 0, k.p.Pole) + "mm2/m");
    else
      l.push_back(k.liczba + std::to_string(LiczbaPretowZPola(d.Srednica, k.p.Pole)) + "#" +
                  DiametrStrefy(L, d.Srednica) + "/m");
  }
  return l;
}

namespace {

// The in-plane stresses of element e in the axes of the set's bars (MPa):
// the design values of the variant shown, or the least of the envelope.
bool NaprezeniaStrefy(Wyniki& w, std::int32_t e, double& sx, double& sy) {
  const std::int32_t V = w.LiczbaWariantow();
  double txy = 0;
  if (w.BiezacyWariant != 0) {
    if (!NaprezeniaTarczy(w, w.BiezacyWariant, e, sx, sy, txy)) return false;
    sx = sx * MnoznikPNB(w, w.BiezacyWariant, sx) / 1000;
    sy = sy * MnoznikPNB(w, w.BiezacyWariant, sy) / 1000;
    return true;
  }
  w.WartosciWariantow.assign(static_cast<std::size_t>(std::max(0, V)), Wektor8{});
  for (std::int32_t v = 1; v <= V; ++v) {
    if (!NaprezeniaTarczy(w, v, e, sx, sy, txy)) return false;
    w.WartosciWariantow[static_cast<std::size_t>(v - 1)][0] = sx / 1000;
    w.WartosciWariantow[static_cast<std::size_t>(v - 1)][1] = sy / 1000;
  }
  const int L = BajtNaglowka(w.NaglowekZadania, OgWiodacaNaprezen);
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, 2, L >= 1 && L <= 2 ? L : 0, mx, mn);
  sx = mn[0];
  sy = mn[1];
  return true;
}

}  // namespace

std::vector<std::string> LinieOdczytuStrefy(Wyniki& w, std::int32_t e) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (e < 1 || e > static_cast<std::int32_t>(s.ZbrojenieWPunktach.size())) return {};
  const TZbrojeniePlyty& z = s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)];
  // The stresses are turned by the angle of the element's own set.
  const TZbrojenieObszaru biezacy = s.AktualneDaneZelb;
  if (z.Miejsce > 0 && !CzytajZestaw(w, z.Miejsce, s.AktualneDaneZelb)) s.AktualneDaneZelb = biezacy;
  std::vector<std::string> linie;
  double sx = 0, sy = 0;
  if (NaprezeniaStrefy(w, e, sx, sy)) {
    const TZbrojenieObszaru& d = s.AktualneDaneZelb;
    const double t = z.Pola[3];
    // The zone's added bars carry the excess, so their area takes the
    // strength of the steel chosen for the zone, not that of the set's
    // own bars; the set's values serve only before a zone steel is set.
    const TDaneStrefy& ds = s.DaneStrefy;
    const bool stalStrefy = ds.Stal != 0 && ds.Fyd > 0;
    const PoleStrefy x = PoleStrefyPrzeciazonej(sx, z.Pola[0], t, d.Fcd, stalStrefy ? ds.Fyd : d.Fyd[0]);
    const PoleStrefy y = PoleStrefyPrzeciazonej(sy, z.Pola[1], t, d.Fcd, stalStrefy ? ds.Fyd : d.Fyd[1]);
    linie = LinieStrefy(w.Liczby, NormaENZelbetu(w), s.DaneStrefy, x, y);
  }
  s.AktualneDaneZelb = biezacy;
  return linie;
}

namespace {

const ui::FormRegistration kRejestracjaDanychStrefy = RejestracjaFormy<TFormDaneStrefy>("TFormDaneStrefy");

}  // namespace

}  // namespace qd6::wyniki
