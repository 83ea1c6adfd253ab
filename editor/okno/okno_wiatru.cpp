#include "editor/okno/okno_wiatru.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/okno/okno_warstwy.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"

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

  LabelOpis.SetBounds(8, 12, 40, 16);
  LabelOpis.SetCaption("Opis");
  EditOpis.SetText("Wiatr");
  WierszOpisuObciazenia(EditOpis, SpeedButton1, ButtonOK, 8, 420);

  GroupBox1.SetBounds(8, 36, 200, 124);
  GroupBox1.SetCaption(" Ciśnienie prędkości wiatru ");
  Label2.SetBounds(8, 22, 24, 16);
  EditQk.SetBounds(36, 18, 90, 21);
  UpDownQk.SetBounds(126, 18, 16, 21);
  UstawPoleLiczbowe(e_, EditQk, LabelEnter, false, [this](double v) { return FormatujLiczbe(e_.Liczby, -1, v) + " Pa"; },
                    [this] { ButtonOK.SetFocus(); });
  ComboBoxStrefa.SetBounds(8, 46, 120, 21);
  for (const char* s : {"Strefa I", "Strefa II", "Strefa IIa", "Strefa IIb", "Strefa III"}) ComboBoxStrefa.Items().Add(s);
  ComboBoxStrefa.OnChange = [this](ui::Component*) { ZmianaStrefy(); };
  LabelWys.SetBounds(8, 76, 60, 16);
  LabelWys.SetCaption("Wysokość");
  LabelPodst.SetBounds(8, 92, 60, 16);
  LabelPodst.SetCaption("podstawy");
  LabelNpm.SetBounds(150, 80, 50, 16);
  LabelNpm.SetCaption("nad p.m.");
  EditH.SetBounds(70, 78, 60, 21);
  EditH.SetText("600 m");
  UpDownH.SetBounds(130, 78, 16, 21);
  UstawPoleLiczbowe(e_, EditH, LabelEnter, false, [this](double v) { return FormatujLiczbe(e_.Liczby, -1, v) + " m"; },
                    [this] {
                      QkStrefyIII();
                      ButtonOK.SetFocus();
                    });

  GroupBox2.SetBounds(216, 36, 196, 76);
  GroupBox2.SetCaption(" Współczynnik ekspozycji ");
  ComboBoxTeren.SetBounds(8, 18, 120, 21);
  for (const char* s : {"Teren A", "Teren B", "Teren C", "Własny"}) ComboBoxTeren.Items().Add(s);
  ComboBoxTeren.OnChange = [this](ui::Component*) {
    const bool wlasny = ComboBoxTeren.ItemIndex() == ob::kTerenWlasny;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelCe, &EditCe, &UpDownCe}) c->SetEnabled(wlasny);
  };
  LabelCe.SetBounds(8, 48, 24, 16);
  LabelCe.SetCaption("Ce");
  EditCe.SetBounds(36, 44, 70, 21);
  EditCe.SetText("1,0");
  UpDownCe.SetBounds(106, 44, 16, 21);
  UstawPoleLiczbowe(e_, EditCe, LabelEnter, false, [this](double v) { return FormatujLiczbe(e_.Liczby, -1, v); },
                    [this] { ButtonOK.SetFocus(); });

  GroupBox3.SetBounds(216, 116, 196, 48);
  Label6.SetBounds(8, 22, 40, 16);
  EditBeta.SetBounds(50, 18, 70, 21);
  UpDownBeta.SetBounds(120, 18, 16, 21);
  // The European code's height in metres, the Polish gust factor bare.
  UstawPoleLiczbowe(e_, EditBeta, LabelEnter, false,
                    [this](double v) { return FormatujLiczbe(e_.Liczby, -1, v) + (CheckBoxPNB.Checked() ? "" : " m"); },
                    [this] { ButtonOK.SetFocus(); });

  LabelGr.SetBounds(8, 168, 60, 16);
  LabelGr.SetCaption("Grubość");
  LabelScianki.SetBounds(8, 184, 60, 16);
  LabelScianki.SetCaption("ścianki");
  ComboBoxGr.SetBounds(70, 172, 110, 21);
  {
    std::vector<TGrubosc> g;
    (void)CzytajRekordy(e_.Pliki().GRU, g);  // a damaged file gives its whole records
    for (const TGrubosc& r : g) ComboBoxGr.Items().Add(liczba(r.h) + " m");
    if (!g.empty()) ComboBoxGr.SetItemIndex(0);
  }

  GroupBox4.SetBounds(8, 204, 404, 92);
  GroupBox4.SetCaption(" Kierunek działania wiatru ");
  RadioButtonW.SetBounds(8, 18, 380, 17);
  RadioButtonW.SetCaption("wyznaczony pierwszym węzłem konturu i jego środ.");
  LabelZgodny.SetBounds(8, 44, 80, 16);
  LabelZgodny.SetCaption("zgodny z:");
  LabelPrzeciwny.SetBounds(8, 68, 80, 16);
  LabelPrzeciwny.SetCaption("przeciwny z:");
  ui::RadioButton* kierunki[6] = {&RadioButtonXp, &RadioButtonYp, &RadioButtonZp,
                                  &RadioButtonXm, &RadioButtonYm, &RadioButtonZm};
  for (int k = 0; k < 6; ++k) {
    kierunki[k]->SetBounds(100 + 50 * (k % 3), k < 3 ? 44 : 68, 44, 17);
    kierunki[k]->SetCaption(k % 3 == 0 ? "X" : k % 3 == 1 ? "Y" : "Z");
  }
  GroupBox5.SetBounds(8, 300, 200, 48);
  GroupBox5.SetCaption(kopula ? " Zewnetrzna strona kopuły " : " Zewnętrzna strona walca ");
  RadioButtonYellow.SetBounds(8, 20, 80, 17);
  RadioButtonYellow.SetCaption("Żółta");
  RadioButtonYellow.SetHint("Strona dodatnia");
  RadioButtonBlue.SetBounds(100, 20, 80, 17);
  RadioButtonBlue.SetCaption("Zielona");
  RadioButtonBlue.SetHint("Strona ujemna");
  for (ui::RadioButton* r : {&RadioButtonW, &RadioButtonXp, &RadioButtonYp, &RadioButtonZp, &RadioButtonXm,
                             &RadioButtonYm, &RadioButtonZm, &RadioButtonYellow, &RadioButtonBlue})
    r->OnClick = doOK;
  CheckBoxPNB.SetBounds(216, 172, 190, 17);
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

  LabelEnter.SetBounds(216, 300, 180, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetBounds(250, 356, 70, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetBounds(328, 356, 84, 25);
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
  SetClientSize(420, 390);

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
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, porada, porada, 218, 356);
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

}  // namespace qd6::edytor
