// The editing handlers of the EN shell data dialog: the concrete and its
// design values, the situation, the steel grades, bars and covers of the
// four layers, the aggregate and the cover dialog, the membrane minima,
// the preference file.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

const char* const kPlikPreferencjiZelbetPlytDialogPowlokiEnPola = "PN-EN_O.dat";
constexpr int kInnaStalZelbetPlytDialogPowlokiEnPola = 9;  // "Inna stal": strengths typed

}  // namespace

void TFormDaneZelbO_EN::Wytrzymalosci() { WytrzymalosciBetonuEN(Z(), Z().Fck); }

void TFormDaneZelbO_EN::PokazWytrzymalosci() {
  PokazWytrzymalosciBetonu(w_, {LabelEcm, LabelFck, LabelFcd, LabelFctm, LabelFctk});
}

void TFormDaneZelbO_EN::PodlaczBeton() {
  PodlaczPolaBetonuEN(w_,
                      {ComboBoxBet, SpeedButtonCem, EditCzas, UpDownCzas, ComboBoxAcc, ComboBoxAct, ComboBoxKt, ComboBoxNi,
                       ComboBoxCem, CheckBoxRP, LabelEnter, ButtonOK},
                      [this] { BetonZmiana(); }, [this] { CzasZmiana(); }, [this] { WspolczynnikiZmiana(); },
                      [this] {
                        Wytrzymalosci();
                        PokazWytrzymalosci();
                      });
  for (ui::RadioButton* r : {&RadioButtonTrwala, &RadioButtonWyjatkowa})
    r->OnClick = [this](ui::Component*) { SytuacjaKlik(); };
  PodlaczPomoce(w_, ButtonOK, {{&SpeedButtonAcc, "Żelbet/Acc"},
                               {&SpeedButtonAct, "Żelbet/Act"},
                               {&SpeedButtonKt, "Żelbet/Kt"},
                               {&SpeedButton3, "Żelbet/Sytuacja"},
                               {&SpeedButton4, "Żelbet/Skurcz i temperatury"},
                               {&SpeedButtonSrednie, "Żelbet/Naprężenia w osi płyty"},
                               {&SpeedButtonGraw, "Żelbet/Obciążenia grawitacyjne"},
                               {&SpeedButtonMinZbr, "Żelbet/Nośność przekroju betonowego"},
                               {&SpeedButtonMinT, "Żelbet/Minimalne zbrojenie"},
                               {&SpeedButtonEksp, "Żelbet/Ekspertyza"},
                               {&SpeedButtonUsun, "Żelbet/Zbrojenie zadane"}});
}

// A class gives fck from its name ("30" of "C30/37"); "Inny" asks for it.
// Then the cover dialog opens on the new class.
void TFormDaneZelbO_EN::BetonZmiana() {
  if (wczytywanie_) return;
  KlasaBetonuZListy(w_, ComboBoxBet, [this] { return ZadajInnyBeton(); });
  OtulClick();
  Wytrzymalosci();
  PokazWytrzymalosci();
}

bool TFormDaneZelbO_EN::ZadajInnyBeton() { return qd6::wyniki::ZadajInnyBeton(w_, ComboBoxBet); }

void TFormDaneZelbO_EN::CzasZmiana() {
  TZbrojenieObszaru& z = Z();
  const int t = WiekBetonuZPola(w_.Liczby, EditCzas);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxKt, &LabelKt, &SpeedButtonKt}) c->SetVisible(t > 28);
  z.WiekBetonu = t;
  Wytrzymalosci();
  PokazWytrzymalosci();
}

void TFormDaneZelbO_EN::WspolczynnikiZmiana() {
  WspolczynnikiBetonuZPol(w_.Liczby, ComboBoxAcc, ComboBoxAct, ComboBoxKt, Z());
  Wytrzymalosci();
  PokazWytrzymalosci();
}

// The situation sets γc of the concrete and fyd of the four layers.
void TFormDaneZelbO_EN::SytuacjaKlik() {
  TZbrojenieObszaru& z = Z();
  z.Sytuacja = RadioButtonTrwala.Checked() ? 1 : (RadioButtonWyjatkowa.Checked() ? 0 : 2);
  for (int k = 0; k < 4; ++k) {
    z.Fyd[k] = FydEN(FykZTekstuEN(z.NazwaStali[k].Tekst()), z.Sytuacja);
    etykietaStali_[k]->SetCaption("fyd= " + FormatujLiczbe(w_.Liczby, 0, z.Fyd[k]) + " MPa");
  }
  Wytrzymalosci();
  PokazWytrzymalosci();
}

void TFormDaneZelbO_EN::PodlaczWarstwy() {
  for (int k = 0; k < 4; ++k) {
    stal_[k]->OnChange = [this, k](ui::Component*) { GatunekZmiana(k); };
    fi_[k]->OnChange = [this, k](ui::Component*) { SrednicaZmiana(k); };
    otulina_[k]->OnKeyPress = [this, k](ui::Component*, ui::KeyChar& c) {
      if (c == '\r') {
        c = 0;
        OtulinaEnter(k);
        return;
      }
      FiltrujZnakLiczby(false, false, c);
      LabelEnter.SetVisible(true);
    };
    strzalki_[k]->OnClick = [this, k](ui::Component*, ui::UDBtnType b) { OtulinaKrok(k, b == ui::btNext); };
  }
  // "=": the same bars, each layer's cover following its new bar.
  SpeedButtonDol.OnClick = [this](ui::Component*) {
    for (int k = 1; k < 4; ++k)
      if (ComboBoxFiDx.ItemIndex() < fi_[k]->Items().Count()) {
        fi_[k]->SetItemIndex(ComboBoxFiDx.ItemIndex());
        SrednicaZmiana(k);
      }
    ButtonOK.SetFocus();
  };
  SpeedButtonGora.OnClick = [this](ui::Component*) {
    if (ComboBoxFiGx.ItemIndex() < ComboBoxFiGy.Items().Count()) {
      ComboBoxFiGy.SetItemIndex(ComboBoxFiGx.ItemIndex());
      SrednicaZmiana(3);
    }
    ButtonOK.SetFocus();
  };
  ComboBoxDKrusz.OnChange = [this](ui::Component*) { KruszywoZmiana(); };
  SpeedButtonOtul.OnClick = [this](ui::Component*) { OtulClick(); };
}

void TFormDaneZelbO_EN::GatunekZmiana(int k) {
  if (wczytywanie_) return;
  TZbrojenieObszaru& z = Z();
  ui::ComboBox& lista = *stal_[k];
  const bool trwala = RadioButtonTrwala.Checked();
  const int g = lista.ItemIndex();
  if (const char* fyk = FykGatunkuEN(g)) {
    z.NazwaStali[k].Ustaw(fyk);
    z.Fyd[k] = FydEN(std::atof(fyk), trwala ? 1 : 0);
  } else if (g == kInnaStalZelbetPlytDialogPowlokiEnPola) {
    TFormFcdFck d(w_);
    PrzygotujDialog(w_, d, 100, 100);
    d.SetCaption("Wytrzymałości");
    d.Label1.SetCaption("fyd");
    d.Label2.SetCaption("fyk");
    d.EditFcd.SetText(z.Fyd[k] != 0 ? FormatujLiczbe(w_.Liczby, 0, z.Fyd[k]) + " MPa" : "210 MPa");
    d.EditFck.SetText(!z.NazwaStali[k].Tekst().empty() ? z.NazwaStali[k].Tekst() + " MPa" : "210 MPa");
    if (d.ShowModal() == ui::mrOk) {
      z.Fyd[k] = TekstNaLiczbe(w_.Liczby, d.EditFcd.Text());
      z.NazwaStali[k].Ustaw(d.EditFck.Text().substr(0, 3));
    } else {
      // The list of a cancelled layer goes back as the set's grades name it.
      const int wstecz[4] = {z.Stal[0] - 1, 6, z.Stal[0] - 1, z.Stal[1] - 1};
      lista.SetItemIndex(wstecz[k]);
    }
  }
  auto opis = [this, trwala](int j) {
    const TZbrojenieObszaru& zz = Z();
    etykietaStali_[j]->SetCaption("fyd= " +
                                  (trwala ? FormatujLiczbe(w_.Liczby, 0, zz.Fyd[j]) : zz.NazwaStali[j].Tekst()) +
                                  " MPa");
  };
  opis(k);
  WypelnijSrednice(k);
  if (k != 0) return;
  // The dX grade goes to the three other layers.
  for (int j = 1; j < 4; ++j) {
    stal_[j]->SetItemIndex(lista.ItemIndex());
    z.NazwaStali[j] = z.NazwaStali[0];
    z.Fyd[j] = z.Fyd[0];
    opis(j);
    WypelnijSrednice(j);
  }
}

void TFormDaneZelbO_EN::WypelnijSrednice(int k) {
  ui::ComboBox& c = *fi_[k];
  std::string zachowany;
  if (k == 0) {
    zachowany = c.Text();
  } else {
    const int i = ComboBoxFiDx.ItemIndex();
    if (i >= 0 && i < c.Items().Count()) zachowany = c.Items()[i];
  }
  const int g = std::clamp(stal_[k]->ItemIndex(), 0, 9);
  WypelnijSredniceGatunkuEN(c, g);
  c.SetItemIndex(0);
  for (int n = 0; n < c.Items().Count(); ++n)
    if (!zachowany.empty() && c.Items()[n] == zachowany) c.SetItemIndex(n);
}

void TFormDaneZelbO_EN::UstawSrednice(ui::ComboBox& c, double d) {
  if (d == 0) {
    if (c.Items().Count() > 1) c.SetItemIndex(1);
    return;
  }
  const std::string t = FormatujLiczbe(w_.Liczby, 0, d) + " mm";
  for (int n = 0; n < c.Items().Count(); ++n)
    if (c.Items()[n] == t) c.SetItemIndex(n);
}

// A larger bar asks for its cover: the bar plus the deviation allowance.
void TFormDaneZelbO_EN::SrednicaZmiana(int k) {
  const TZbrojenieObszaru& z = Z();
  if (CheckBoxRysy.Checked()) CheckBoxUsun.SetChecked(true);
  const double fi = TekstNaLiczbe(w_.Liczby, fi_[k]->Text());
  const double c = TekstNaLiczbe(w_.Liczby, otulina_[k]->Text());
  if (fi > c - z.OdchylkaCdev) otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, fi + z.OdchylkaCdev) + " mm");
  PrzesunWarstweWewnetrzna(w_, otulina_, fi_, k);
}

void TFormDaneZelbO_EN::OtulinaEnter(int k) {
  LabelEnter.SetVisible(false);
  double c = TekstNaLiczbe(w_.Liczby, otulina_[k]->Text());
  if (c < Z().OtulinaMin[k]) c = Z().OtulinaMin[k];
  otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, c) + " mm");
  ButtonOK.SetFocus();
}

// The first arrow on a side after opening steps by the bar of that side's
// other layer, every later one by 1 mm; expert design lets the cover go
// down to 0, otherwise not below the required cover.
void TFormDaneZelbO_EN::OtulinaKrok(int k, bool wGore) {
  LabelEnter.SetVisible(false);
  double c = OtulinaPoStrzalceEN(w_.Liczby, otulina_, fi_, pierwszyKrok_, k, wGore);
  c = std::max(c, CheckBoxEx.Checked() ? 0.0 : Z().OtulinaMin[k]);
  otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, c) + " mm");
}

void TFormDaneZelbO_EN::KruszywoZmiana() {
  if (wczytywanie_) return;
  TZbrojenieObszaru& z = Z();
  z.Kruszywo = static_cast<std::uint8_t>(std::clamp(ComboBoxDKrusz.ItemIndex(), 0, 4));
  PrzeliczOtulenia();
  for (int k = 0; k < 4; ++k)
    if (z.Otulina[k] < z.OtulinaMin[k])
      otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, PropozycjaOtuliny(w_, otulina_, fi_, k, z.OtulinaMin[k])) + " mm");
}

// The sides' covers (gX, gY of the (+) side, dX, dY of the (−) side), the
// fire rule of the (−) layers, then dX at least the membrane's cover.
void TFormDaneZelbO_EN::PrzeliczOtulenia() {
  TZbrojenieObszaru& z = Z();
  PrzeliczOtuleniaEN(z);
  if (z.Pozar != 0) pozar_.OtulinaPozarowa();
  PodniesDoOtulinyTarczy(z);
}

// The cover dialog of the shell on the current class and aggregate; the
// class it may have raised, the required covers and the exposure come back.
void TFormDaneZelbO_EN::OtulClick() {
  TZbrojenieObszaru& z = Z();
  z.Kruszywo = static_cast<std::uint8_t>(std::clamp(ComboBoxDKrusz.ItemIndex(), 0, 4));
  z.Beton = static_cast<std::uint8_t>(ComboBoxBet.ItemIndex() + 1);
  const ui::TPoint p = MiejsceDialogow(w_);
  (void)PokazOtuleniaPowloki(w_, p.X + 50, p.Y + 50, TekstNaLiczbe(w_.Liczby, ComboBoxFiDx.Text()),  // the dialog's modal result is not needed
                             TekstNaLiczbe(w_.Liczby, ComboBoxFiDy.Text()));
  const bool w = wczytywanie_;
  wczytywanie_ = true;
  ComboBoxBet.SetItemIndex(std::clamp<int>(z.Beton, 1, 15) - 1);
  ComboBoxDKrusz.SetItemIndex(std::min<int>(z.Kruszywo, 4));
  wczytywanie_ = w;
  if (const TBetonEN* b = BetonEN(z.Beton)) z.Fck = b->Fck;
  for (int k = 0; k < 4; ++k)
    otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, PropozycjaOtuliny(w_, otulina_, fi_, k, z.OtulinaMin[k])) + " mm");
  EditGoraEks.SetText(NazwyEkspozycji[std::min<int>(z.EkspozycjaGora, 10)]);
  EditDolEks.SetText(NazwyEkspozycji[std::min<int>(z.EkspozycjaDol, 10)]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditGoraEks, &EditDolEks, &Label16, &Label17})
    c->SetVisible(true);
  Wytrzymalosci();
  PokazWytrzymalosci();
  ButtonOK.SetFocus();
}

void TFormDaneZelbO_EN::PodlaczMinima() {
  PodlaczMinimaTarczy(w_.Liczby, Minima(), kNapisyMinimow);
  CheckBoxBetonT.OnClick = [this](ui::Component*) {
    const bool z = CheckBoxBetonT.Checked();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditBetX, &EditBetY, &UpDownBetX, &UpDownBetY, &LabelBetX,
                                                             &LabelBetY, &LabelProj})
      c->SetVisible(z);
  };
  for (ui::SpeedButton* b : {&SpeedButtonPN}) b->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  for (ui::CheckBox* c : {&CheckBoxMin, &CheckBoxUsun}) c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
}

void TFormDaneZelbO_EN::PodlaczPrzelaczniki() {
  CheckBoxEx.OnClick = [this](ui::Component*) {
    if (S().TylkoPodglad) {
      if (CheckBoxEx.Checked() != (Z().Ekspert != 0)) CheckBoxEx.SetChecked(Z().Ekspert != 0);
    } else if (CheckBoxEx.Checked() && !wczytywanie_ &&
               !Komunikat(w_, "PYTANIE", "Wymiarowanie eksperckie", "Kontynuować?", "Tak", "Nie")) {
      CheckBoxEx.SetChecked(false);
    }
    Label36.SetVisible(CheckBoxEx.Checked());
  };
  CheckBoxPpoz.OnClick = [this](ui::Component*) { pozar_.Klik(); };
  SpeedButtonZmienPpoz.OnClick = [this](ui::Component*) { pozar_.Zmien(); };
  SpeedButtonPokazPpoz.OnClick = [this](ui::Component*) { pozar_.Pokaz(); };
  PodlaczPamiecUsunZadane(CheckBoxUsun, SpeedButtonPamiec);
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { ZapiszClick(); };
  SpeedButtonUsunDat.OnClick = [this](ui::Component*) { UsunDatClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    UkryjMapeNaprezen();
    SetModalResult(ui::mrAbort);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

// "Zapisz": the set's steel, bars, exposure, covers and aggregate as the
// preference set of new shell sets.
void TFormDaneZelbO_EN::ZapiszClick() {
  TZbrojenieObszaru& z = Z();
  for (int k = 0; k < 4; ++k) z.Stal[k] = static_cast<std::uint8_t>(stal_[k]->ItemIndex() + 1);
  z.Kruszywo = static_cast<std::uint8_t>(std::max(ComboBoxDKrusz.ItemIndex(), 0));
  z.RodzajKruszywa = static_cast<std::uint8_t>(std::max(ComboBoxKrusz.ItemIndex(), 0));
  const std::array<std::string, 4> srednice = {fi_[0]->Text(), fi_[1]->Text(), fi_[2]->Text(), fi_[3]->Text()};
  const std::array<std::string, 4> otuliny = {otulina_[0]->Text(), otulina_[1]->Text(), otulina_[2]->Text(),
                                              otulina_[3]->Text()};
  if (ZapiszPlikPreferencji(w_, kPlikPreferencjiZelbetPlytDialogPowlokiEnPola, LiniePreferencjiPowloki(w_, z, srednice, otuliny))) {
    SpeedButtonZapisz.GetFont().Color = ui::clPurple;
    SpeedButtonUsunDat.SetVisible(true);
  }
  ButtonOK.SetFocus();
}

void TFormDaneZelbO_EN::UsunDatClick() {
  (void)UsunPlikPreferencji(w_, kPlikPreferencjiZelbetPlytDialogPowlokiEnPola);  // its message is shown
  SpeedButtonUsunDat.SetVisible(false);
  ButtonOK.SetFocus();
}

}  // namespace qd6::wyniki
