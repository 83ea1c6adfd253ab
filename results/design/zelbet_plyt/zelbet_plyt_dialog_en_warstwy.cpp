// The layers of the EN plate data dialog (grades, bars, covers), the bar
// layout, the options and buttons, and the composite bar dialog.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/projekt_miejsca.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

const char* const kNazwyWarstw[4] = {" Dolne X ", " Dolne Y ", " Górne X ", " Górne Y "};
// fyk of the listed grades (the last two are typed) and how many of the
// bar diameters each offers.
const char* const kFyk[9] = {"410", "410", "400", "400", "490", "500", "500", "500", "500"};
constexpr int kLiczbaSrednic[11] = {6, 8, 9, 9, 8, 9, 9, 9, 9, 9, 9};
constexpr int kSrednice[9] = {6, 8, 10, 12, 14, 16, 20, 25, 32};
constexpr int kInnaStal = 9, kKompozyt = 10, kB500B = 8;

std::string Bez(const std::string& t) {
  const std::size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string::npos ? "" : t.substr(a, b - a + 1);
}

}  // namespace

void TFormDaneZelbEN::ZbudujWarstwy() {
  for (int k = 0; k < 4; ++k) {
    ui::GroupBox& g = *grupa_[k];
    g.SetCaption(kNazwyWarstw[k]);
    stal_[k]->Style = ui::csDropDownList;
    fi_[k]->Style = ui::csDropDownList;
    c_[k]->SetCaption("c");
    nom_[k]->SetCaption("nom");
    otul_[k]->SetCaption("Otul");
    otul_[k]->SetVisible(false);
  }
  SpeedButtonDolne.SetCaption("=");
  SpeedButtonDolne.SetHint("Takie same średnice");
  SpeedButtonGorne.SetCaption("=");
  SpeedButtonGorne.SetHint("Takie same średnice");
  SpeedButtonOtD.SetCaption("=");
  SpeedButtonOtG.SetCaption("=");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonDolne, &SpeedButtonGorne, &SpeedButtonOtD,
                                                             &SpeedButtonOtG})
    c->SetVisible(false);
  GroupBoxEksp.SetCaption(" Klasa ekspozycji ");
  Label16.SetCaption("Góra płyty");
  Label17.SetCaption("Dół płyty");
  for (ui::Edit* e : {&EditGoraEks, &EditDolEks}) {
    e->SetReadOnly(true);
    e->SetColor(ui::clInfoBk);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditGoraEks, &EditDolEks, &Label16, &Label17})
    c->SetVisible(false);
  SpeedButtonEkspo.SetCaption("?");
  SpeedButtonOtul.SetCaption("Obliczenie otulenia");
  SpeedButtonOtul.SetHint("Obliczenie otulenia");
}

void TFormDaneZelbEN::ZbudujUkladIOpcje() {
  GroupBoxUklad.SetCaption(" Układ wkładek ");
  CheckBoxBiegun.SetCaption("Biegunowy");
  CheckBoxUkos.SetCaption("Obrócony");
  SpeedButtonBiegun.SetCaption("?");
  SpeedButtonUkos.SetCaption("?");
  SpeedButtonSc.SetCaption("Szukaj środka");
  LabelXs.SetCaption("Xs");
  EditXs.SetText("0 m");
  LabelYs.SetCaption("Ys");
  EditYs.SetText("0 m");
  LabelKat.SetCaption("Kąt");
  EditKat.SetText("0");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonSc, &LabelXs, &LabelYs, &LabelKat, &EditXs,
                                                             &EditYs, &UpDownXs, &UpDownYs, &EditKat, &UpDownKat})
    c->SetVisible(false);

  CheckBoxEx.SetCaption("Eks-");
  Label11.SetCaption("pertyza");
  SpeedButtonEksp.SetCaption("?");
  CheckBoxDodaj.SetCaption("Zadać wkładki w miejscach bez zbrojenia SGN");
  CheckBoxMcr.SetCaption("Uwzględnić Mcr");
  CheckBoxUsun.SetCaption("Usuń zadane zbr.");
  SpeedButtonPamiec.SetCaption("Pamiętaj");
  SpeedButtonPamiec.SetHint("Zapamięta stan przełącznik Usuń zadane zbrojenie");
  SpeedButtonPamiec.SetVisible(false);
  CheckBoxPpoz.SetCaption("Zabezp. pożarowe");
  SpeedButtonZmienPpoz.SetCaption("Zmień");
  SpeedButtonPokazPpoz.SetCaption("Pokaż");
  SpeedButtonZmienPpoz.SetVisible(false);
  SpeedButtonPokazPpoz.SetVisible(false);
}

// ---- the layers ----

void TFormDaneZelbEN::PodlaczWarstwy() {
  for (int k = 0; k < 4; ++k) {
    stal_[k]->OnChange = [this, k](ui::Component*) { GatunekZmiana(k); };
    fi_[k]->OnChange = [this, k](ui::Component*) { SrednicaZmiana(k); };
    otulina_[k]->OnKeyPress = [this, k](ui::Component*, ui::KeyChar& c) {
      if (KlawiszPolaLiczby(c, LabelEnter)) OtulinaEnter(k);
    };
    otulina_[k]->OnChange = [this, k](ui::Component*) {
      if (k < 2) SpeedButtonOtD.SetVisible(EditDx.Text() != EditDy.Text());
      else SpeedButtonOtG.SetVisible(EditGx.Text() != EditGy.Text());
      if (!WarstwaMiejsca(k)) return;
      const auto c = static_cast<std::uint8_t>(std::nearbyint(TekstNaLiczbe(w_.Liczby, otulina_[k]->Text())));
      ZmienMiejsce([k, c](TZbrojenieBelki& b) { (k < 2 ? b.OtulinaDolna : b.OtulinaGorna) = c; });
    };
    upDown_[k]->OnClick = [this, k](ui::Component*, ui::UDBtnType b) { OtulinaKrok(k, b == ui::btNext); };
  }
  SpeedButtonDolne.OnClick = [this](ui::Component*) {
    for (int k = 1; k < 4; ++k) {
      fi_[k]->SetItemIndex(ComboBoxFiDx.ItemIndex());
      SrednicaZmiana(k);
    }
  };
  SpeedButtonGorne.OnClick = [this](ui::Component*) {
    ComboBoxFiGy.SetItemIndex(ComboBoxFiGx.ItemIndex());
    SrednicaZmiana(3);
  };
  SpeedButtonOtD.OnClick = [this](ui::Component*) {
    for (ui::Edit* e : {&EditDy, &EditGx, &EditGy}) e->SetText(EditDx.Text());
  };
  SpeedButtonOtG.OnClick = [this](ui::Component*) { EditGy.SetText(EditGx.Text()); };
  for (auto [b, k, znak] : {std::tuple{&SpeedButtonFiliXPl, 0, 1}, std::tuple{&SpeedButtonFiliXMi, 0, -1},
                            std::tuple{&SpeedButtonFiliYPl, 1, 1}, std::tuple{&SpeedButtonFiliYMi, 1, -1}}) {
    const int warstwa = k, z = znak;
    b->OnClick = [this, warstwa, z](ui::Component*) {
      const double c = TekstNaLiczbe(w_.Liczby, otulina_[warstwa]->Text()) + z * gruboscFiligranu_;
      otulina_[warstwa]->SetText(FormatujLiczbe(w_.Liczby, 0, c) + " mm");
    };
  }
}

// A filigree plate: the thickness of its precast part (the first
// thickness group, in mm) on the buttons of the bottom covers.
void TFormDaneZelbEN::PrzygotujFiligran() {
  const bool filigran = w_.NaglowekZadania.RodzajPlyty == 2;
  if (filigran) {
    std::vector<TGrubosc> gru;
    (void)CzytajPlik(w_, w_.Plik("GRU", sizeof(TGrubosc)), gru);  // its message is shown
    gruboscFiligranu_ = gru.empty() ? 0 : 1000 * gru.front().Wartosc32;
    const std::string t = G4(w_, gruboscFiligranu_);
    SpeedButtonFiliXPl.SetCaption("+" + t);
    SpeedButtonFiliYPl.SetCaption("+" + t);
    SpeedButtonFiliXMi.SetCaption("-" + t);
    SpeedButtonFiliYMi.SetCaption("-" + t);
    Labelmm.SetCaption("mm");
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonFiliXPl, &SpeedButtonFiliXMi, &SpeedButtonFiliYPl,
                                                             &SpeedButtonFiliYMi, &Labelmm})
    c->SetVisible(filigran);
}

void TFormDaneZelbEN::PokazWarstwy() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  for (int k = 0; k < 4; ++k) {
    stal_[k]->Items().Clear();
    for (const char* g : GatunkiStaliEN) stal_[k]->Items().Add(g);
    stal_[k]->SetItemIndex(z.Stal[k] - 1);
  }
  for (int k = 0; k < 4; ++k) GatunekZmiana(k);
  // The bar of each layer in its list (the second item for none).
  for (int k = 0; k < 4; ++k) {
    ui::ComboBox& c = *fi_[k];
    if (z.Srednica[k] == 0) {
      c.SetItemIndex(1);
      continue;
    }
    const std::string t = FormatujLiczbe(w_.Liczby, 0, z.Srednica[k]) + " mm";
    for (int i = 0; i < c.Items().Count(); ++i)
      if (c.Items()[i] == t) {
        c.SetItemIndex(i);
        break;
      }
  }
  SpeedButtonDolne.SetVisible(ComboBoxFiDx.Text() != ComboBoxFiDy.Text());
  SpeedButtonGorne.SetVisible(ComboBoxFiGx.Text() != ComboBoxFiGy.Text());
  // The first set of a task has its minimum covers from its exposure data;
  // a region just defined takes them as its covers.
  if (!PlikZestawow(w_).Istnieje()) PrzeliczOtuleniaEN(z);
  if (s.DefiniowanieMiejsca) {
    PrzeliczOtuleniaEN(z);
    for (int k = 0; k < 4; ++k) z.Otulina[k] = z.OtulinaMin[k];
  }
  for (int k = 0; k < 4; ++k) {
    const bool wlasna = z.OtulinaMin[k] > 0 && z.OtulinaMin[k] < z.Otulina[k];
    otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, wlasna ? z.Otulina[k] : PropozycjaOtuliny(w_, otulina_, fi_, k, z.OtulinaMin[k])) + " mm");
  }
}

void TFormDaneZelbEN::OpisStali(int k) {
  const TZbrojenieObszaru& z = Z();
  const std::string v = z.Sytuacja == 1 ? FormatujLiczbe(w_.Liczby, 0, z.Fyd[k]) : z.NazwaStali[k].Tekst();
  etykietaStali_[k]->SetCaption("fyd= " + v + " MPa");
}

// The grade of a layer: a listed grade gives fyk and fyd; "Inna stal" asks
// for both; "Kompozyt" opens the composite dialog. A grade chosen for dX
// goes to every layer.
void TFormDaneZelbEN::GatunekZmiana(int k) {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  ui::ComboBox& lista = *stal_[k];
  const bool zdefiniowany = !s.KompozytZadany.empty();
  bool potwierdzony = false;
  if (lista.ItemIndex() != kKompozyt || (k > 0 && zdefiniowany)) {
    if (lista.ItemIndex() == kInnaStal) {
      TFormFcdFck d(w_);
      PrzygotujDialog(w_, d, 100, 100);
      d.SetCaption("Wytrzymałości");
      d.Label1.SetCaption("fyd");
      d.Label2.SetCaption("fyk");
      d.EditFcd.SetText(z.Fyd[k] != 0 ? G4(w_, z.Fyd[k]) + " MPa" : "210 MPa");
      d.EditFck.SetText(!z.NazwaStali[k].Tekst().empty() ? z.NazwaStali[k].Tekst() + " MPa" : "210 MPa");
      if (d.ShowModal() == ui::mrOk) {
        z.Fyd[k] = TekstNaLiczbe(w_.Liczby, d.EditFcd.Text());
        z.NazwaStali[k].Ustaw(d.EditFck.Text().substr(0, 3));
      } else {
        lista.SetItemIndex(z.Stal[k] - 1);
      }
    } else {
      if (lista.ItemIndex() < 0) lista.SetItemIndex(kB500B);
      if (lista.ItemIndex() == kKompozyt) {
        z.NazwaStali[k] = z.NazwaStali[0];
        z.Fyd[k] = z.Fyd[0];
      } else if (lista.ItemIndex() < kInnaStal) {
        z.NazwaStali[k].Ustaw(kFyk[lista.ItemIndex()]);
        z.Fyd[k] = FydEN(FykZTekstuEN(kFyk[lista.ItemIndex()]), z.Sytuacja);
      }
    }
  } else {
    TFormInnaStal d(w_);
    PrzygotujDialog(w_, d, 100, 100);
    d.SetCaption(Bez(kNazwyWarstw[k]));
    const std::string fyk = z.NazwaStali[k].Tekst();
    if (k == 0 && !fyk.empty() && fyk[0] == 'A') {
      s.KompozytZadany = {{z.Fyd[0], FykZTekstuEN(fyk), z.EsStaliInnej, z.CiezarStaliInnej}};
      s.ModulSprezystosciStali = z.EsStaliInnej;
    }
    d.EditFyd.SetText(z.Fyd[k] != 0 ? G4(w_, z.Fyd[k]) + " MPa" : "210 MPa");
    d.EditFyk.SetText(fyk.empty() ? "210 MPa" : FormatujLiczbe(w_.Liczby, 0, FykZTekstuEN(fyk)) + " MPa");
    d.EditEs.SetText(FormatujLiczbe(w_.Liczby, 0, s.ModulSprezystosciStali) + " MPa");
    if (k == 0 && z.CiezarStaliInnej > 0) d.EditGam.SetText(G4(w_, z.CiezarStaliInnej) + " kN/m^3");
    if (d.ShowModal() == ui::mrOk) {
      z.Fyd[k] = TekstNaLiczbe(w_.Liczby, d.EditFyd.Text());
      const double f = TekstNaLiczbe(w_.Liczby, d.EditFyk.Text());
      z.NazwaStali[k].Ustaw(TekstFykKompozytu(FormatujLiczbe(w_.Liczby, 0, f)));
      potwierdzony = k == 0;
    } else {
      lista.SetItemIndex(z.Stal[k] - 1);
    }
  }
  z.Stal[k] = static_cast<std::uint8_t>(std::max(0, lista.ItemIndex()) + 1);
  OpisStali(k);
  UstawListeSrednic(k);
  if (k == 0) kompozytPotwierdzony_ = potwierdzony;
  if (k == 0 && !potwierdzony) {
    for (int i = 1; i < 4; ++i) {
      stal_[i]->SetItemIndex(lista.ItemIndex());
      z.Stal[i] = z.Stal[0];
      z.Fyd[i] = z.Fyd[0];
      z.NazwaStali[i] = z.NazwaStali[0];
      OpisStali(i);
      UstawListeSrednic(i);
    }
  }
  if (k < 2 && WarstwaMiejsca(k)) ZmienMiejsce([&z](TZbrojenieBelki& b) { b.StalDolna = z.Stal[0 + (b.KierunekX ? 0 : 1)]; });
  ButtonOK.SetFocus();
}

// The diameters a layer's grade offers, keeping the bar shown at the place
// that dX has chosen when the new list holds it.
void TFormDaneZelbEN::UstawListeSrednic(int k) {
  ui::ComboBox& c = *fi_[k];
  const int i = ComboBoxFiDx.ItemIndex();
  const std::string zachowany = i >= 0 && i < c.Items().Count() ? c.Items()[i] : "";
  const int g = std::clamp(stal_[k]->ItemIndex(), 0, 10);
  c.Items().Clear();
  for (int n = 0; n < kLiczbaSrednic[g]; ++n) c.Items().Add(std::to_string(kSrednice[n]) + " mm");
  c.SetItemIndex(0);
  for (int n = 0; n < c.Items().Count(); ++n)
    if (!zachowany.empty() && c.Items()[n] == zachowany) c.SetItemIndex(n);
}

// A new bar: the cover is at least the bar plus the allowed deviation.
void TFormDaneZelbEN::SrednicaZmiana(int k) {
  const TZbrojenieObszaru& z = Z();
  const double fi = TekstNaLiczbe(w_.Liczby, fi_[k]->Text());
  const double c = TekstNaLiczbe(w_.Liczby, otulina_[k]->Text());
  if (fi > c - z.OdchylkaCdev) otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, fi + z.OdchylkaCdev) + " mm");
  PrzesunWarstweWewnetrzna(w_, otulina_, fi_, k);
  SpeedButtonDolne.SetVisible(ComboBoxFiDx.Text() != ComboBoxFiDy.Text());
  SpeedButtonGorne.SetVisible(ComboBoxFiGx.Text() != ComboBoxFiGy.Text());
  if (WarstwaMiejsca(k)) {
    const auto d = static_cast<std::uint8_t>(std::nearbyint(fi));
    ZmienMiejsce([k, d](TZbrojenieBelki& b) { (k < 2 ? b.SrednicaDolna : b.SrednicaGorna) = d; });
  }
}

// A typed cover above the minimum stays ("Otul"); any other is the minimum
// ("c" "nom").
void TFormDaneZelbEN::OtulinaEnter(int k) {
  const double min = Z().OtulinaMin[k];
  double c = TekstNaLiczbe(w_.Liczby, otulina_[k]->Text());
  const bool powyzej = c > min;
  if (!powyzej) c = min;
  otul_[k]->SetVisible(powyzej);
  c_[k]->SetVisible(!powyzej);
  nom_[k]->SetVisible(!powyzej);
  otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, c) + " mm");
  ButtonOK.SetFocus();
}

// The first arrow of a face steps by the bar of the crossing layer (the
// covers of the two directions differ by one bar), later ones by 1 mm.
void TFormDaneZelbEN::OtulinaKrok(int k, bool wGore) {
  LabelEnter.SetVisible(false);
  const double c = OtulinaPoStrzalceEN(w_.Liczby, otulina_, fi_, pierwszyKrok_, k, wGore);
  if (CheckBoxEx.Checked()) {
    otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, std::max(0.0, c)) + " mm");
    otul_[k]->SetVisible(true);
    c_[k]->SetVisible(false);
    nom_[k]->SetVisible(false);
    ButtonOK.SetFocus();
    return;
  }
  otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, c) + " mm");
  OtulinaEnter(k);
}

// The cover edits whose design cover lies below the new minimum show it.
// The cover dialog on the aggregate and class chosen here; afterwards, OK
// or not, the class (which it may have raised), the aggregate, the four
// covers and the two exposure classes shown, and a linked beam place takes
// the class and the exposures.
void TFormDaneZelbEN::SpeedButtonOtulClick() {
  TZbrojenieObszaru& z = Z();
  z.Kruszywo = static_cast<std::uint8_t>(std::max(0, ComboBoxDKrusz.ItemIndex()));
  z.Beton = static_cast<std::uint8_t>(ComboBoxBet.ItemIndex() + 1);
  const ui::TPoint& p = MiejsceDialogow(w_);
  (void)PokazOtuleniaPlyty(w_, p.X + 50, p.Y + 50);  // the dialog's modal result is not needed
  ComboBoxBet.SetItemIndex(z.Beton - 1);
  ComboBoxDKrusz.SetItemIndex(std::min<int>(z.Kruszywo, 4));
  for (int k = 0; k < 4; ++k)
    otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, PropozycjaOtuliny(w_, otulina_, fi_, k, z.OtulinaMin[k])) + " mm");
  EditGoraEks.SetText(NazwyEkspozycji[std::min<int>(z.EkspozycjaGora, 10)]);
  EditDolEks.SetText(NazwyEkspozycji[std::min<int>(z.EkspozycjaDol, 10)]);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditGoraEks, &EditDolEks, &Label16, &Label17})
    c->SetVisible(true);
  CheckBoxPpoz.SetVisible(z.Obiekt != 1);
  ButtonOK.SetFocus();
  ZmienMiejsce([&z](TZbrojenieBelki& b) {
    b.KlasaBetonu = z.Beton;
    b.EkspozycjaGora = z.EkspozycjaGora;
    b.EkspozycjaDol = z.EkspozycjaDol;
  });
}

void TFormDaneZelbEN::PokazOtuleniaMinimalne() {
  const TZbrojenieObszaru& z = Z();
  for (int k = 0; k < 4; ++k)
    if (z.Otulina[k] < z.OtulinaMin[k])
      otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, PropozycjaOtuliny(w_, otulina_, fi_, k, z.OtulinaMin[k])) + " mm");
}

// ---- the bar layout ----

void TFormDaneZelbEN::UkryjUkladWkladek() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonSc, &LabelXs, &EditXs, &UpDownXs, &LabelYs,
                                                             &EditYs, &UpDownYs, &LabelKat, &EditKat, &UpDownKat})
    c->SetVisible(false);
  for (int k = 0; k < 4; ++k) grupa_[k]->SetCaption(kNazwyWarstw[k]);
}

void TFormDaneZelbEN::CheckBoxBiegunClick() {
  TStanZelbetuPlyt& s = S();
  const TZbrojenieObszaru& z = Z();
  UkryjUkladWkladek();
  if (CheckBoxBiegun.Checked()) {
    CheckBoxUkos.SetChecked(false);
    SpeedButtonSc.SetVisible(!s.TylkoPodglad);
    const int miejsca = w_.NaglowekZadania.MiejscaDziesietne;
    EditXs.SetText(FormatujLiczbe(w_.Liczby, miejsca, z.XsBiegun) + " m");
    EditYs.SetText(FormatujLiczbe(w_.Liczby, miejsca, z.YsBiegun) + " m");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelXs, &EditXs, &LabelYs, &EditYs}) c->SetVisible(true);
    UpDownXs.SetVisible(!s.TylkoPodglad);
    UpDownYs.SetVisible(!s.TylkoPodglad);
    const char* const biegunowe[4] = {" Dolne R ", " Dolne O ", " Górne R ", " Górne O "};
    for (int k = 0; k < 4; ++k) grupa_[k]->SetCaption(biegunowe[k]);
  }
  if (s.ZadaniaWyboru & ZwSrodekLuku) {
    SpeedButtonSc.SetVisible(false);
    SpeedButtonUkos.SetVisible(false);
    CheckBoxUkos.SetVisible(false);
    s.ZadaniaWyboru &= static_cast<std::uint8_t>(~ZwSrodekLuku);
  }
}

void TFormDaneZelbEN::CheckBoxUkosClick() {
  UkryjUkladWkladek();
  if (!CheckBoxUkos.Checked()) return;
  CheckBoxBiegun.SetChecked(false);
  EditKat.SetText(G4(w_, Z().KatZbrojenia) + "°");
  LabelKat.SetVisible(true);
  EditKat.SetVisible(true);
  UpDownKat.SetVisible(!S().TylkoPodglad);
}

void TFormDaneZelbEN::CheckBoxExClick() {
  TZbrojenieObszaru& z = Z();
  if (CheckBoxEx.Checked() && Komunikat(w_, "PYTANIE", "Wymiarowanie eksperckie", "Kontynuować?", "Nie", "Tak"))
    CheckBoxEx.SetChecked(false);
  if (CheckBoxEx.Checked()) return;
  if (TekstNaLiczbe(w_.Liczby, EditCzas.Text()) > 28) EditCzas.SetText("28 dni");
  (void)z;  // not every path uses it
  PokazOtuleniaMinimalne();
}

void TFormDaneZelbEN::PodlaczUkladIOpcje() {
  auto porada = [this](const char* haslo) {
    PokazOpisHasla(w_.Sufler, 2, haslo);
    ButtonOK.SetFocus();
  };
  ComboBoxMs.OnChange = [this](ui::Component*) {
    const bool mod = ComboBoxMs.ItemIndex() == 2;
    EditMs.SetVisible(mod);
    SpeedButtonMet.SetVisible(!mod);
    if (mod) EditMs.SetText(Z().Wykladnik == 0 ? "1000" : std::to_string(Z().Wykladnik));
  };
  EditMs.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
    } else if (k != '\b' && (k < '0' || k > '9')) {
      k = 0;
    }
  };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOpisu(k, ButtonOK); };
  SpeedButtonMet.OnClick = [this, porada](ui::Component*) {
    static const char* const hasla[3] = {"Metoda standardowa", "Metoda sandwiczowa", "Metoda hybrydowa"};
    porada(hasla[std::clamp(ComboBoxMs.ItemIndex(), 0, 2)]);
  };
  SpeedButtonMinZbr.OnClick = [porada](ui::Component*) { porada("Żelbet/Nośność przekroju betonowego"); };
  for (ui::RadioButton* r : {&RadioButtonTrwala, &RadioButtonWyjatkowa, &RadioButtonPozar})
    r->OnClick = [this](ui::Component*) { SytuacjaClick(); };
  CheckBoxRP.OnClick = [this](ui::Component*) {
    Z().BezZalacznikaPL = CheckBoxRP.Checked() ? 0 : 1;
    Wytrzymalosci();
    PokazWytrzymalosci();
    ZmienMiejsce([this](TZbrojenieBelki& b) { b.ZalacznikKrajowy = CheckBoxRP.Checked() ? 1 : 0; });
  };
  SpeedButtonSyt.OnClick = [porada](ui::Component*) { porada("Żelbet/Sytuacja"); };
  CheckBoxBiegun.OnClick = [this](ui::Component*) { CheckBoxBiegunClick(); };
  CheckBoxUkos.OnClick = [this](ui::Component*) { CheckBoxUkosClick(); };
  SpeedButtonBiegun.OnClick = [porada](ui::Component*) { porada("Żelbet/Biegunowo"); };
  SpeedButtonUkos.OnClick = [porada](ui::Component*) { porada("Żelbet/Ukośnie"); };
  SpeedButtonSc.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Środek zbrojenia");
    S().ZadaniaWyboru |= ZwSrodekLuku;
    SetModalResult(ui::mrOk);
  };
  for (ui::Edit* e : {&EditXs, &EditYs}) {
    e->OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (!KlawiszPolaLiczby(k, LabelEnter, true)) return;
      e->SetText(G4(w_, TekstNaLiczbe(w_.Liczby, e->Text())) + " m");
      ButtonOK.SetFocus();
    };
  }
  for (auto [u, e] : {std::pair{&UpDownXs, &EditXs}, std::pair{&UpDownYs, &EditYs}}) {
    ui::Edit* edit = e;
    u->OnClick = [this, edit](ui::Component*, ui::UDBtnType b) {
      LabelEnter.SetVisible(false);
      edit->SetText(G4(w_, TekstNaLiczbe(w_.Liczby, edit->Text()) + (b == ui::btNext ? 1 : -1)) + " m");
      ButtonOK.SetFocus();
    };
  }
  PodlaczKatZbrojenia(w_, EditKat, UpDownKat, LabelEnter, ButtonOK);
  CheckBoxEx.OnClick = [this](ui::Component*) { CheckBoxExClick(); };
  SpeedButtonEksp.OnClick = [porada](ui::Component*) { porada("Żelbet/Ekspertyza"); };
  SpeedButtonEkspo.OnClick = [porada](ui::Component*) { porada("Żelbet/Klasa ekspozycji"); };
  SpeedButtonOtul.OnClick = [this](ui::Component*) { SpeedButtonOtulClick(); };
  for (ui::CheckBox* c : {&CheckBoxMin, &CheckBoxDodaj, &CheckBoxUsun})
    c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  PodlaczPamiecUsunZadane(CheckBoxUsun, SpeedButtonPamiec);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Żelbet/Wymiarowanie płyt"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    UkryjMapeNaprezen(S());
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonOblicz.OnClick = [this](ui::Component*) { SpeedButtonObliczClick(); };
  bool TMenuZelbetu::*warstwa[4] = {&TMenuZelbetu::PlytaDX, &TMenuZelbetu::PlytaDY, &TMenuZelbetu::PlytaGX,
                                     &TMenuZelbetu::PlytaGY};
  ui::SpeedButton* przyciski[4] = {&SpeedButtonDx, &SpeedButtonDy, &SpeedButtonGx, &SpeedButtonGy};
  for (int k = 0; k < 4; ++k) {
    bool TMenuZelbetu::*pole = warstwa[k];
    przyciski[k]->OnClick = [this, pole](ui::Component*) {
      TMenuZelbetu& m = S().Menu;
      m.PlytaDX = m.PlytaDY = m.PlytaGX = m.PlytaGY = false;
      m.*pole = true;
      SpeedButtonObliczClick();
    };
  }
  CheckBoxPpoz.OnClick = [this](ui::Component*) { pozar_.Klik(); };
  SpeedButtonZmienPpoz.OnClick = [this](ui::Component*) { pozar_.Zmien(); };
  SpeedButtonPokazPpoz.OnClick = [this](ui::Component*) { pozar_.Pokaz(); };
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
}

// ---- the composite bar ----

namespace {

struct TPoleKompozytu {
  ui::Edit* Edit;
  ui::UpDown* Strzalki;
  const char* Jednostka;
  double Krok;
};

}  // namespace

TFormInnaStal::TFormInnaStal(Wyniki& w) : Form("TFormInnaStal"), w_(w) {
  SetCaption("Parametry");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const TPoleKompozytu pola[4] = {{&EditFyd, &UpDownFyd, " MPa", 10},
                                  {&EditFyk, &UpDownFyk, " MPa", 10},
                                  {&EditEs, &UpDownEs, " MPa", 100},
                                  {&EditGam, &UpDownGam, " kN/m^3", 1}};
  ui::Label* etykiety[4] = {&LabelFyd, &LabelFyk, &LabelEs, &LabelGam};
  const char* const nazwy[4] = {"fyd", "fyk", "Es", "gam"};
  EditGam.SetText("78,5 kN/m^3");
  for (int i = 0; i < 4; ++i) {
    etykiety[i]->SetCaption(nazwy[i]);
    const TPoleKompozytu p = pola[i];
    ui::Edit* dalej = i < 3 ? pola[i + 1].Edit : nullptr;
    p.Edit->OnKeyPress = [this, p, dalej](ui::Component*, ui::KeyChar& k) {
      if (!KlawiszPolaLiczby(k, LabelEnter)) return;
      p.Edit->SetText(FormatujWartosc(w_.Liczby, 2, 5, 0, TekstNaLiczbe(w_.Liczby, p.Edit->Text())) + p.Jednostka);
      if (dalej) dalej->SetFocus();
      else ButtonOK.SetFocus();
    };
    p.Strzalki->OnClick = [this, p](ui::Component*, ui::UDBtnType b) {
      double v = TekstNaLiczbe(w_.Liczby, p.Edit->Text()) + (b == ui::btNext ? p.Krok : -p.Krok);
      if (v < 1) v = p.Krok;
      p.Edit->SetText(FormatujWartosc(w_.Liczby, 0, 4, 0, v) + p.Jednostka);
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
    };
  }
  LabelEnter.SetCaption("Zakończ Enterem");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonZmien.SetCaption("Zmień");
  SpeedButtonZmien.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // "Zmień" stands where "Anuluj" stands: one of the two shows.
  ui::Describe(*this, {
                          ui::Grid(2, {&LabelFyd, ui::Spin(EditFyd, UpDownFyd, 12), &LabelFyk,
                                       ui::Spin(EditFyk, UpDownFyk, 12), &LabelEs, ui::Spin(EditEs, UpDownEs, 12),
                                       &LabelGam, ui::Spin(EditGam, UpDownGam, 12)}),
                          &LabelEnter,
                          ui::Buttons{ui::Stack{&SpeedButtonZmien, &SpeedButtonAnuluj}, ui::Stretch(), &ButtonOK},
                      });
  OnShow = [this](ui::Component*) { FormActivate(); };
  SpeedButtonZmien.OnClick = [this](ui::Component*) { Zablokuj(false); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
}

void TFormInnaStal::Zablokuj(bool zablokowane) {
  for (ui::Edit* e : {&EditFyd, &EditFyk, &EditEs, &EditGam}) {
    e->SetReadOnly(zablokowane);
    e->SetColor(zablokowane ? ui::clYellow : GetColor());
  }
  for (ui::UpDown* u : {&UpDownFyd, &UpDownFyk, &UpDownEs, &UpDownGam}) u->SetVisible(!zablokowane);
  SpeedButtonZmien.SetVisible(zablokowane);
  SpeedButtonAnuluj.SetVisible(!zablokowane);
}

void TFormInnaStal::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  if (!w_.ZelbetPlyt.KompozytZadany.empty()) Zablokuj(true);
  if (w_.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditFyd.SetFocus();
}

void TFormInnaStal::ButtonOKClick() {
  const UstawieniaLiczb& u = w_.Liczby;
  const double fyd = TekstNaLiczbe(u, EditFyd.Text()), fyk = TekstNaLiczbe(u, EditFyk.Text());
  const double es = TekstNaLiczbe(u, EditEs.Text()), gam = TekstNaLiczbe(u, EditGam.Text());
  if (!WytrzymalosciPoprawne(w_, EditFyd, EditFyk)) return;
  if (es == 0) {
    Komunikat(w_, "BŁĄD", "Moduł sprężystości nie może być zerem");
    EditEs.SetFocus();
    return;
  }
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  s.KompozytZadany = {{fyd, fyk, es, gam}};
  s.AktualneDaneZelb.EsStaliInnej = es;
  s.AktualneDaneZelb.CiezarStaliInnej = gam;
  s.ModulSprezystosciStali = es;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaInnejStali = RejestracjaFormy<TFormInnaStal>("TFormInnaStal");

}  // namespace

}  // namespace qd6::wyniki
