#include "editor/okno/obciazenia/masy/okno_obrotow.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/typ_modelu.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/obroty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* const kNazwa = "Siły ruchu obrotowego";

std::string TekstObrotyOkna(const Edytor& e, double v, const char* jednostka) { return FormatujWartosc(e.Liczby, 0, 4, 2, v) + jednostka; }

TPunkt3 PunktObrotyOkna(const Edytor& e, std::int32_t w) {
  const TWezel& p = e.WspolrzedneWezlow[w - 1];
  return {p.x, p.y, p.z};
}

// The bars longer than 1.01 × `dlugosc` cut into equal parts no longer than
// it; bars cut into as many parts go together (one command each).
void PodzielPretyObrotu(Edytor& e, double dlugosc) {
  if (!(dlugosc > 0)) return;
  std::map<int, std::vector<std::int32_t>> wgLiczby;
  for (std::int32_t n = 1; n <= e.LiczbaPretow(); ++n) {
    const TPret& p = e.ElementyPretowe[n - 1];
    if (p.Wezel1 <= 0 || p.Wezel2 < 1 || p.Wezel2 > e.LiczbaWezlow()) continue;
    const TPunkt3 a = PunktObrotyOkna(e, p.Wezel1), b = PunktObrotyOkna(e, p.Wezel2);
    const double L = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
    if (L > 1.01 * dlugosc) wgLiczby[static_cast<int>(std::ceil(L / dlugosc - 1e-9))].push_back(n);
  }
  const std::int32_t czesci = e.Edycja.LiczbaCzesci;
  for (const auto& [k, prety] : wgLiczby) {
    e.ZbiorWyboru = prety;
    e.Edycja.LiczbaCzesci = k;
    PodzielPrety(e);
  }
  e.Edycja.LiczbaCzesci = czesci;
  e.ZbiorWyboru.clear();
}

}  // namespace

TFormObroty::TFormObroty(Edytor& e, bool pokaz, double obroty, double eps, double dlugosc)
    : Form("TFormObroty"), e_(e), pokaz_(pokaz) {
  SetBorderStyle(ui::bsDialog);
  SetCaption(kNazwa);
  const TypModeluZadania typ = e.TypModelu();
  const int t = static_cast<int>(typ);
  RadioButtonObr.SetCaption("Prędkość obrotowa");
  RadioButtonEps.SetCaption("Przyspieszenie kątowe");
  Label1.SetCaption("Maksymalna");
  Label2.SetCaption("długość pręta");
  GroupBoxOs.SetCaption(typ == TypModeluZadania::OsiowaSymetria ? "" : " Wybór osi obrotu ");
  const bool xz = typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::RamaPlaska;
  RadioButtonXY.SetCaption(xz ? "W płaszczyźnie XZ" : "W płaszczyźnie XY");
  RadioButtonZ.SetCaption(xz ? "Równoległa do osi Y" : "Równoległa do osi Z");
  GroupBoxMB.SetCaption(" Moment bezwładności ");
  Label3.SetCaption("modelu");
  Label4.SetCaption("fragmentu");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór osi obrotu");
  // The speed or the acceleration (one field in one place), the longest
  // bar, the axis, the moments of inertia.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 13); };
  ui::Describe(*this, {ui::Group(GroupBoxObr, {ui::Grid(2, {&RadioButtonObr, pole(EditObr, UpDownObr), &RadioButtonEps,
                                                           pole(EditEps, UpDownEps), ui::Column{&Label1, &Label2}.Gap(0),
                                                           pole(EditDl, UpDownDl)})}),
                       ui::Group(GroupBoxOs, {ui::Item(&RadioButtonXY).Texts({"W płaszczyźnie XZ", "W płaszczyźnie XY"}),
                                              ui::Item(&RadioButtonZ).Texts({"Równoległa do osi Y", "Równoległa do osi Z"})}),
                       ui::Group(GroupBoxMB, {ui::Grid(2, {&Label3, ui::Chars(EditMBC, 20), &Label4, ui::Chars(EditMBF, 20)})}),
                       &LabelEnter, ui::Buttons{&SpeedButtonHelp, &SpeedButtonAnuluj, ui::Stretch(), &ButtonOK}});

  const bool prety = e.LiczbaPretow() > 0 && t > 2;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &Label2, &EditDl}) c->SetVisible(prety);
  UpDownDl.SetVisible(prety && !pokaz);
  // Grillages and plates turn only with an acceleration; an axisymmetric
  // solid only with a speed.
  RadioButtonObr.SetVisible(typ != TypModeluZadania::Ruszt && typ != TypModeluZadania::Plyta);
  RadioButtonEps.SetVisible(typ != TypModeluZadania::OsiowaSymetria);
  const bool tylkoEps = typ == TypModeluZadania::Ruszt || typ == TypModeluZadania::Plyta;
  GroupBoxOs.SetVisible(t < 10);
  EditObr.SetText(TekstObrotyOkna(e_, obroty, " obr/min"));
  EditEps.SetText(TekstObrotyOkna(e_, eps, " sek^-2"));
  EditDl.SetText(TekstObrotyOkna(e_, dlugosc, " m"));
  const TSchematObciazen& s = e.BiezacySchemat;
  const bool jest = s.Obroty > 0 || s.Przyspieszenie > 0;
  SpeedButtonAnuluj.SetCaption(jest ? "Usuń" : "Anuluj");
  (s.PunktyOsi == 2 ? RadioButtonXY : RadioButtonZ).SetChecked(true);
  if (jest) (s.Obroty > 0 ? RadioButtonObr : RadioButtonEps).SetChecked(true);
  else (tylkoEps ? RadioButtonEps : RadioButtonObr).SetChecked(true);
  // Space models give their axis by two nodes: no choice of it.
  if (!pokaz && (typ == TypModeluZadania::Krata3D || typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka))
    GroupBoxOs.SetVisible(false);
  GroupBoxObr.SetEnabled(!pokaz);
  GroupBoxOs.SetEnabled(pokaz);
  if (pokaz) {
    for (ui::Edit* p : {&EditObr, &EditEps, &EditDl}) p->SetColor(ui::clYellow);
    UpDownObr.SetVisible(false);
    UpDownEps.SetVisible(false);
    SpeedButtonAnuluj.SetVisible(false);
    if (s.Obroty > 0) RadioButtonEps.SetVisible(false);
    else RadioButtonObr.SetVisible(false);
  }

  UstawPoleLiczbowe(e_, EditObr, LabelEnter, false, -1, " obr/min", [this] {
    RadioButtonObr.SetChecked(true);
    ButtonOK.SetFocus();
  });
  UstawPoleLiczbowe(e_, EditEps, LabelEnter, false, -1, " sek^-2", [this] {
    RadioButtonEps.SetChecked(true);
    ButtonOK.SetFocus();
  });
  UstawPoleLiczbowe(e_, EditDl, LabelEnter, false, -1, " m", [this] { ButtonOK.SetFocus(); });
  auto krok = [this](ui::Edit& pole, ui::RadioButton* radio, double d, double minimum, const char* jednostka) {
    double v = TekstNaLiczbe(e_.Liczby, pole.Text()) + d;
    const double prog = e_.Naglowek().LiczbaMinimalna > 0 ? e_.Naglowek().LiczbaMinimalna : 1e-6;
    if (minimum > 0) v = std::max(v, minimum);
    else if (std::fabs(v) < prog || v < 0) v = 0;
    pole.SetText(TekstObrotyOkna(e_, v, jednostka));
    if (radio) radio->SetChecked(true);
    ButtonOK.SetFocus();
  };
  UpDownObr.OnClick = [this, krok](ui::Component*, ui::UDBtnType b) {
    krok(EditObr, &RadioButtonObr, b == ui::btNext ? 10 : -10, 10, " obr/min");
  };
  UpDownEps.OnClick = [this, krok](ui::Component*, ui::UDBtnType b) {
    krok(EditEps, &RadioButtonEps, b == ui::btNext ? 0.1 : -0.1, 0, " sek^-2");
  };
  UpDownDl.OnClick = [this, krok](ui::Component*, ui::UDBtnType b) {
    krok(EditDl, nullptr, b == ui::btNext ? 0.5 : -0.5, 0.5, " m");
  };
  RadioButtonObr.OnClick = [this](ui::Component*) { UstawRodzaj(); };
  RadioButtonEps.OnClick = [this](ui::Component*) { UstawRodzaj(); };
  RadioButtonXY.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  RadioButtonZ.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, kNazwa);
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SetColor(KolorTlaOkien());
  UstawRodzaj();
  PokazMomenty();
}

// The edit of the chosen kind; the axis choices the kind allows.
void TFormObroty::UstawRodzaj() {
  const bool obr = RadioButtonObr.Checked();
  EditObr.SetVisible(obr);
  EditEps.SetVisible(!obr);
  UpDownObr.SetVisible(obr && !pokaz_);
  UpDownEps.SetVisible(!obr && !pokaz_);
  const TypModeluZadania typ = e_.TypModelu();
  const bool plaskie = typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::BelkaProsta ||
                       typ == TypModeluZadania::RamaPlaska || typ == TypModeluZadania::Tarcza;
  if (obr) {
    RadioButtonXY.SetVisible(plaskie);
    RadioButtonZ.SetVisible(plaskie);
  } else {
    const bool wPlaszczyznie = typ == TypModeluZadania::Ruszt || typ == TypModeluZadania::Plyta;
    RadioButtonXY.SetVisible(wPlaszczyznie);
    RadioButtonZ.SetVisible(plaskie);
    if (wPlaszczyznie) RadioButtonXY.SetChecked(true);
    if (plaskie) RadioButtonZ.SetChecked(true);
  }
}

// The moment of inertia about the stored axis (of the model, and of the
// shown fragment while one is shown), in kgm².
void TFormObroty::PokazMomenty() {
  const TSchematObciazen& s = e_.BiezacySchemat;
  std::vector<double> masy;
  // An outline that cannot be read leaves the boxes empty.
  if (!obciazenia::MasyWezlow(e_, masy)) return;
  const TPunkt3 A{s.PunktA[0], s.PunktA[1], s.PunktA[2]}, B{s.PunktB[0], s.PunktB[1], s.PunktB[2]};
  const int punkty = s.PunktyOsi == 2 ? 2 : 1;
  const double I = obciazenia::MomentBezwladnosci(e_, masy, punkty, A, B);
  EditMBC.SetText(FormatujLiczbe(e_.Liczby, 3, I * 1000) + " kgm^2");
  const bool fragment = std::any_of(e_.WidoczneWezly.begin(), e_.WidoczneWezly.end(), [](std::uint8_t w) { return !w; });
  const double If = obciazenia::MomentBezwladnosci(e_, masy, punkty, A, B, &e_.WidoczneWezly);
  EditMBF.SetText(FormatujLiczbe(e_.Liczby, 3, If * 1000) + " kgm^2");
  for (ui::Edit* p : {&EditMBC, &EditMBF}) p->SetColor(ui::clYellow);
  Label4.SetVisible(fragment);
  EditMBF.SetVisible(fragment);
}

double TFormObroty::Obroty() const { return RadioButtonObr.Checked() ? TekstNaLiczbe(e_.Liczby, EditObr.Text()) : 0; }
double TFormObroty::Przyspieszenie() const { return RadioButtonEps.Checked() ? TekstNaLiczbe(e_.Liczby, EditEps.Text()) : 0; }
double TFormObroty::Dlugosc() const { return TekstNaLiczbe(e_.Liczby, EditDl.Text()); }

bool PrzyjmijSilyObrotowe(Edytor& e, int punktyOsi, const TPunkt3& A, const TPunkt3& B, double obroty, double eps,
                          double dlugosc) {
  if (e.AktualnySchemat < 1 || punktyOsi < 1) return false;
  ZapamietajObciazenia(e);
  TSchematObciazen& s = e.BiezacySchemat;
  s.Nazwa.Ustaw(kNazwa);
  s.Obroty = static_cast<float>(obroty);
  s.Przyspieszenie = static_cast<float>(eps);
  s.DlugoscObrotu = static_cast<float>(dlugosc);
  s.PunktyOsi = static_cast<std::uint8_t>(punktyOsi == 2 ? 2 : 1);
  s.PunktA[0] = A.x, s.PunktA[1] = A.y, s.PunktA[2] = A.z;
  if (punktyOsi == 2) s.PunktB[0] = B.x, s.PunktB[1] = B.y, s.PunktB[2] = B.z;
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  obciazenia::ZapiszSchemat(e);
  return true;
}

void ZadajSilyObrotowe(TFormDane& okno, Edytor& e, bool definiuj) {
  if (e.AktualnySchemat < 1) return;
  const TSchematObciazen& s = e.BiezacySchemat;
  const bool jest = s.Obroty > 0 || s.Przyspieszenie > 0;
  const double obroty0 = jest ? s.Obroty : 10, eps0 = jest ? s.Przyspieszenie : 1;
  const double dl0 = jest && s.DlugoscObrotu > 0 ? s.DlugoscObrotu : 1;
  if (definiuj) e.Naglowek().ModelZmieniony = 1;
  if (okno.PrzyciskiObciazen) okno.PrzyciskiObciazen->WlaczPrzyciski(false);
  okno.KoniecTrybuEdycji(false, false);
  bool ok = false, dwa = false;
  double obroty = 0, eps = 0, dl = dl0;
  {
    TFormObroty d(e, !definiuj, obroty0, eps0, dl0);
    d.SetLeft(okno.PozycjaOkna.X);
    d.SetTop(okno.PozycjaOkna.Y);
    ok = d.ShowModal() == ui::mrOk;
    okno.PozycjaOkna = {d.Left(), d.Top()};
    obroty = d.Obroty(), eps = d.Przyspieszenie(), dl = d.Dlugosc();
    const TypModeluZadania t = e.TypModelu();
    dwa = t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka ||
          d.RadioButtonXY.Checked();
  }
  auto przyciski = [&okno] {
    if (!okno.PrzyciskiObciazen) return;
    okno.PrzyciskiObciazen->WlaczPrzyciski(true);
    okno.PrzyciskiObciazen->PokazPrzyciski();
  };
  if (!definiuj) {
    przyciski();
    return;
  }
  if (!ok) {
    // Closed without OK while defining: the case turns no more.
    ZapamietajObciazenia(e);
    e.BiezacySchemat.Obroty = e.BiezacySchemat.Przyspieszenie = 0;
    e.SchematZmieniony = true;
    obciazenia::ZapiszSchemat(e);
    przyciski();
    okno.UstawTytul();
    okno.Przerysuj();
    return;
  }
  if (e.TypModelu() == TypModeluZadania::OsiowaSymetria) {
    // The axis of an axisymmetric solid is its Y axis.
    PrzyjmijSilyObrotowe(e, 2, {0, 0, 0}, {0, 1, 0}, obroty, eps, dl);
    przyciski();
    okno.UstawTytul();
    okno.Przerysuj();
    return;
  }
  if (e.LiczbaPretow() > 0) PodzielPretyObrotu(e, dl);
  okno.EdycjaGeometrii->RozpocznijWyborWezlow("Wybór osi obrotu", [&okno, &e, dwa, obroty, eps, dl] {
    const StanEdycji& st = e.Edycja;
    TPunkt3 A, B;
    int punkty = 0;
    if (dwa) {
      if (st.PunktyWyboru.size() >= 2) {
        A = {st.PunktyWyboru[0].x, st.PunktyWyboru[0].y, st.PunktyWyboru[0].z};
        B = {st.PunktyWyboru[1].x, st.PunktyWyboru[1].y, st.PunktyWyboru[1].z};
        punkty = 2;
      }
    } else if (!e.ZbiorWyboru.empty() && e.ZbiorWyboru[0] >= 1 && e.ZbiorWyboru[0] <= e.LiczbaWezlow()) {
      A = PunktObrotyOkna(e, e.ZbiorWyboru[0]);
      punkty = 1;
    }
    if (punkty == 0 || !PrzyjmijSilyObrotowe(e, punkty, A, B, obroty, eps, dl)) return;
    // The pick ends ("Zakończ" frees this handler: nothing of it is used
    // after).
    TFormDane& o = okno;
    o.SpeedButtonZakoncz.Click();
    o.UstawTytul();
    o.Przerysuj();
  });
  if (dwa) okno.EdycjaGeometrii->OdcinekWybor.Click();
  okno.Przerysuj();
}

namespace {

// A plane frame with bars: the longest bar's row shown.
const ui::FormRegistration kRejestracjaObrotow{"Tobrin6", "TFormObroty", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::RamaPlaska;
    e.Naglowek().LiczbaPretow = 2;
    return std::make_unique<TFormObroty>(e, false, 10, 0, 1);
  });
}};

}  // namespace

}  // namespace qd6::edytor
