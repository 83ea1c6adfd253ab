#include "editor/okno/obciazenia/okno_wiatru.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/okno/obciazenia/okno_warstwy.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

// The model's extent in global Z.
double WysokoscModelu(const Edytor& e) {
  double lo = 0, hi = 0;
  for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w) {
    const double z = e.WspolrzedneWezlow[w - 1].z;
    lo = w == 1 ? z : std::min(lo, z);
    hi = w == 1 ? z : std::max(hi, z);
  }
  return hi - lo;
}

}  // namespace

void DomyslneWymiaryWiatru(Edytor& e, ob::DaneWiatru& d) {
  d.H = WysokoscModelu(e);
  std::vector<TGrubosc> g;
  (void)CzytajRekordy(e.Pliki().GRU, g);  // a damaged file gives its whole records
  d.t = g.empty() ? 0 : g[0].h;
}

TFormWiatr::TFormWiatr(Edytor& e, bool kopula, const ob::DaneWiatru& dane, std::function<void(ui::KeyChar&)> klawisz)
    : Form("TFormWiatr"), e_(e) {
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const auto liczba = [&e](double v) { return FormatujLiczbe(e.Liczby, -1, v); };
  auto doOK = [this](ui::Component*) { ButtonOK.SetFocus(); };

  LabelOpis.SetCaption("Opis");
  EditOpis.SetText("Wiatr");
  WierszOpisuObciazenia(EditOpis, SpeedButton1, ButtonOK);

  GroupBox1.SetCaption(" Ciśnienie prędkości wiatru ");
  UstawPoleLiczbowe(e_, EditQk, LabelEnter, false, [this](double v) { return FormatujLiczbe(e_.Liczby, -1, v) + " Pa"; },
                    [this] { ButtonOK.SetFocus(); });
  for (const char* s : {"Strefa I", "Strefa II", "Strefa IIa", "Strefa IIb", "Strefa III"}) ComboBoxStrefa.Items().Add(s);
  ComboBoxStrefa.OnChange = [this](ui::Component*) { ZmianaStrefy(); };
  LabelWys.SetCaption("Wysokość");
  LabelPodst.SetCaption("podstawy");
  LabelNpm.SetCaption("nad p.m.");
  EditH.SetText("600 m");
  UstawPoleLiczbowe(e_, EditH, LabelEnter, false, [this](double v) { return FormatujLiczbe(e_.Liczby, -1, v) + " m"; },
                    [this] {
                      QkStrefyIII();
                      ButtonOK.SetFocus();
                    });

  GroupBox2.SetCaption(" Współczynnik ekspozycji ");
  for (const char* s : {"Teren A", "Teren B", "Teren C", "Własny"}) ComboBoxTeren.Items().Add(s);
  ComboBoxTeren.OnChange = [this](ui::Component*) {
    const bool wlasny = ComboBoxTeren.ItemIndex() == ob::kTerenWlasny;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelCe, &EditCe, &UpDownCe}) c->SetEnabled(wlasny);
  };
  LabelCe.SetCaption("Ce");
  EditCe.SetText("1,0");
  UstawPoleLiczbowe(e_, EditCe, LabelEnter, false, [this](double v) { return FormatujLiczbe(e_.Liczby, -1, v); },
                    [this] { ButtonOK.SetFocus(); });

  // The European code's height in metres, the Polish gust factor bare.
  UstawPoleLiczbowe(e_, EditBeta, LabelEnter, false,
                    [this](double v) { return FormatujLiczbe(e_.Liczby, -1, v) + (CheckBoxPNB.Checked() ? "" : " m"); },
                    [this] { ButtonOK.SetFocus(); });

  LabelGr.SetCaption("Grubość");
  LabelScianki.SetCaption("ścianki");
  {
    std::vector<TGrubosc> g;
    (void)CzytajRekordy(e_.Pliki().GRU, g);  // a damaged file gives its whole records
    for (const TGrubosc& r : g) ComboBoxGr.Items().Add(liczba(r.h) + " m");
    if (!g.empty()) ComboBoxGr.SetItemIndex(0);
  }

  GroupBox4.SetCaption(" Kierunek działania wiatru ");
  RadioButtonW.SetCaption("wyznaczony pierwszym węzłem konturu i jego środ.");
  LabelZgodny.SetCaption("zgodny z:");
  LabelPrzeciwny.SetCaption("przeciwny z:");
  ui::RadioButton* kierunki[6] = {&RadioButtonXp, &RadioButtonYp, &RadioButtonZp,
                                  &RadioButtonXm, &RadioButtonYm, &RadioButtonZm};
  for (int k = 0; k < 6; ++k) {
    kierunki[k]->SetCaption(k % 3 == 0 ? "X" : k % 3 == 1 ? "Y" : "Z");
  }
  GroupBox5.SetCaption(kopula ? " Zewnetrzna strona kopuły " : " Zewnętrzna strona walca ");
  RadioButtonYellow.SetCaption("Żółta");
  RadioButtonYellow.SetHint("Strona dodatnia");
  RadioButtonBlue.SetCaption("Zielona");
  RadioButtonBlue.SetHint("Strona ujemna");
  for (ui::RadioButton* r : {&RadioButtonW, &RadioButtonXp, &RadioButtonYp, &RadioButtonZp, &RadioButtonXm,
                             &RadioButtonYm, &RadioButtonZm, &RadioButtonYellow, &RadioButtonBlue})
    r->OnClick = doOK;
  CheckBoxPNB.SetCaption("Wg PN-77/B-02011");
  CheckBoxPNB.OnClick = [this](ui::Component*) {
    UstawKod();
    ButtonOK.SetFocus();
  };

  // The up-downs: a step and a lower bound each.
  const auto strzalki = [this](ui::UpDown& u, ui::Edit& pole, double krok, double dol, std::string jednostka,
                               bool qkStrefy) {
    StrzalkiPolaObciazenia(e_, u, pole, LabelEnter, krok, [dol](double v) { return std::max(v, dol); }, jednostka);
    const auto poKroku = u.OnClick;
    u.OnClick = [this, &u, &pole, poKroku, qkStrefy](ui::Component* c, ui::UDBtnType b) {
      poKroku(c, b);
      if (qkStrefy) QkStrefyIII();
      // Under the European code the gust box holds the cylinder's height.
      if (&u == &UpDownBeta && !CheckBoxPNB.Checked()) pole.SetText(pole.Text() + " m");
      ButtonOK.SetFocus();
    };
  };
  strzalki(UpDownH, EditH, 100, 600, " m", true);
  strzalki(UpDownQk, EditQk, 10, 10, " Pa", false);
  strzalki(UpDownCe, EditCe, 0.1, 0.1, "", false);
  strzalki(UpDownBeta, EditBeta, 0.1, 0.1, "", false);

  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór węzłów");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this, klawisz = std::move(klawisz)](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      SpeedButtonHelp.Click();
    } else if (klawisz) {
      klawisz(k);
    }
  };

  // The European variant first, with its height of the model.
  UstawKod();
  GroupBox3.SetCaption(" Wysokość podstawy  ");
  if (kopula) SetCaption("Wiatr na kopułę");
  if (!dane.Opis.empty()) EditOpis.SetText(dane.Opis);
  if (dane.H > 0) {
    if (dane.WgEN) {
      EditQk.SetText(liczba(dane.q) + "Pa");
      EditBeta.SetText(liczba(dane.H) + " m");
      const std::string t = liczba(dane.t);
      for (int i = 0; i < static_cast<int>(ComboBoxGr.Items().Count()); ++i)
        if (ComboBoxGr.Items()[i].find(t) != std::string::npos) {
          ComboBoxGr.SetItemIndex(i);
          break;
        }
    } else {
      ComboBoxStrefa.SetItemIndex(dane.Strefa);
      ComboBoxTeren.SetItemIndex(dane.Teren);
      EditH.SetText(liczba(dane.H) + " m");
      EditQk.SetText(liczba(dane.q) + "Pa");
      EditCe.SetText(liczba(dane.Ce));
      EditBeta.SetText(liczba(dane.Beta));
    }
  }
  const bool strefaIII = ComboBoxStrefa.ItemIndex() == ob::kStrefaIII;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelWys, &LabelPodst, &LabelNpm, &EditH, &UpDownH})
    c->SetEnabled(strefaIII);
  ComboBoxTeren.OnChange(&ComboBoxTeren);
  ui::RadioButton* kierunek = &RadioButtonW;
  if (dane.Kierunek >= 1 && dane.Kierunek <= 3) kierunek = kierunki[dane.Kierunek - 1];
  if (dane.Kierunek >= 253) kierunek = kierunki[3 + 255 - dane.Kierunek];
  kierunek->SetChecked(true);
  (dane.ZielonaZewnetrzna ? RadioButtonBlue : RadioButtonYellow).SetChecked(true);
  const char* porada = kopula ? "Obciążenia/Wiatr na kuli" : "Obciążenia/Wiatr na walcu";
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, porada, porada);
  // The description; the velocity pressure with the zone and the height of
  // the base (or the wall's thickness) beside the exposure, the gust factor
  // or height and the code's box; the direction, the outer side with the
  // Enter prompt, the buttons. The Polish code's controls hide in their
  // places under the European one.
  ui::Describe(
      *this,
      {OpisWierszaOpisu(LabelOpis, EditOpis, SpeedButton1),
       ui::Row{ui::Column{ui::Group(GroupBox1, {ui::Row{&Label2, ui::Spin(EditQk, UpDownQk, 8)}, ui::Chars(ComboBoxStrefa, 10),
                                                ui::Row{ui::Column{&LabelWys, &LabelPodst}.Gap(0), ui::Spin(EditH, UpDownH, 6),
                                                        &LabelNpm}}),
                          ui::Row{ui::Column{&LabelGr, &LabelScianki}.Gap(0), ui::Chars(ComboBoxGr, 10)}},
               ui::Column{ui::Group(GroupBox2, {ui::Chars(ComboBoxTeren, 10), ui::Row{&LabelCe, ui::Spin(EditCe, UpDownCe, 6)}}),
                          ui::Group(GroupBox3, {ui::Row{ui::Item(&Label6).Texts({"Beta"}), ui::Spin(EditBeta, UpDownBeta, 8)}}),
                          &CheckBoxPNB}},
       ui::Group(GroupBox4, {&RadioButtonW, ui::Grid(4, {&LabelZgodny, &RadioButtonXp, &RadioButtonYp, &RadioButtonZp,
                                                         &LabelPrzeciwny, &RadioButtonXm, &RadioButtonYm, &RadioButtonZm})}),
       ui::Row{ui::Group(GroupBox5, ui::Row{&RadioButtonYellow, &RadioButtonBlue}), &LabelEnter},
       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
}

// The texts of the code in use: the European one (qp, the cylinder's
// height, the wall thickness) or the Polish one (qk by zone, the exposure
// and the gust factor).
void TFormWiatr::UstawKod() {
  const bool pn = CheckBoxPNB.Checked();
  SetCaption(pn ? "Wiatr na walcu wg PN-77/B-02011" : "Wiatr na walcu wg EN 1993-4-1:2007");
  Label2.SetCaption(pn ? "qk" : "qp");
  EditQk.SetText(pn ? "250 Pa" : "700 Pa");
  GroupBox3.SetCaption(pn ? " Współczynnik porywów " : " Wysokość walca ");
  Label6.SetCaption(pn ? "Beta" : "H");
  EditBeta.SetText(pn ? "1,8" : FormatujLiczbe(e_.Liczby, -1, WysokoscModelu(e_)) + " m");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxGr, &LabelGr, &LabelScianki}) c->SetVisible(!pn);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxStrefa, &EditH, &UpDownH, &LabelWys, &LabelPodst,
                                                           &LabelNpm, &GroupBox2})
    c->SetVisible(pn);
}

void TFormWiatr::ZmianaStrefy() {
  const int s = ComboBoxStrefa.ItemIndex();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelWys, &LabelPodst, &LabelNpm, &EditH, &UpDownH})
    c->SetEnabled(s == ob::kStrefaIII);
  static const char* const qk[] = {"250 Pa", "350 Pa", "450 Pa", "550 Pa"};
  if (s >= 0 && s < ob::kStrefaIII) EditQk.SetText(qk[s]);
  QkStrefyIII();
}

// Zone III: qk = H / 2 + 250 Pa from the base's altitude H in metres.
void TFormWiatr::QkStrefyIII() {
  if (ComboBoxStrefa.ItemIndex() != ob::kStrefaIII) return;
  const double h = TekstNaLiczbe(e_.Liczby, EditH.Text());
  if (!std::isfinite(h)) return;
  EditQk.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, h / 2 + 250) + " Pa");
}

void TFormWiatr::ButtonOKClick() {
  ob::DaneWiatru d;
  std::string opis = EditOpis.Text();
  d.Opis = opis.substr(0, std::min<std::size_t>(opis.size(), 40));
  const auto liczba = [this](const ui::Edit& pole) {
    const double v = TekstNaLiczbe(e_.Liczby, pole.Text());
    return std::isfinite(v) ? v : 0.0;
  };
  if (CheckBoxPNB.Checked()) {
    d.WgEN = false;
    d.Strefa = ComboBoxStrefa.ItemIndex();
    d.Teren = ComboBoxTeren.ItemIndex();
    d.H = liczba(EditH);
    d.q = liczba(EditQk);
    d.Ce = liczba(EditCe);
    d.Beta = liczba(EditBeta);
  } else {
    d.WgEN = true;
    d.q = liczba(EditQk);
    d.H = liczba(EditBeta);
    d.Ce = d.Beta = 1.0;
  }
  const ui::RadioButton* kierunki[6] = {&RadioButtonXp, &RadioButtonYp, &RadioButtonZp,
                                        &RadioButtonXm, &RadioButtonYm, &RadioButtonZm};
  const std::uint8_t kody[6] = {1, 2, 3, 255, 254, 253};
  for (int k = 0; k < 6; ++k)
    if (kierunki[k]->Checked()) d.Kierunek = kody[k];
  d.ZielonaZewnetrzna = RadioButtonBlue.Checked();
  const double t = TekstNaLiczbe(e_.Liczby, ComboBoxGr.Text());
  d.t = std::isfinite(t) ? t : 0;
  Dane = d;
  SetModalResult(ui::mrOk);
}

namespace {

// The wind on a cylinder, under the European code and the Polish one.
template <bool PN>
std::unique_ptr<ui::FormSample> ProbkaWiatru() {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    auto f = std::make_unique<TFormWiatr>(e, false, ob::DaneWiatru{}, nullptr);
    if (PN) f->CheckBoxPNB.SetChecked(true);
    return f;
  });
}
const ui::FormRegistration kRejestracjaWiatru{"Tobrin6", "TFormWiatr", ProbkaWiatru<false>};
const ui::FormRegistration kRejestracjaWiatruPN{"Tobrin6", "TFormWiatr/PN-B", ProbkaWiatru<true>};

}  // namespace

}  // namespace qd6::edytor
