#include "results/okno/zelbet/dane_belki_plyty.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_belki.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormDaneZelbB_EN::TFormDaneZelbB_EN(Wyniki& w, TZbrojenieBelki& r, std::int32_t numer,
                                     std::vector<TOdcinekBelki> odcinki)
    : TFormDaneMiejscaPlyty(w, r, numer, "TFormDaneZelbB_EN", "Belka w płycie"), odcinki_(std::move(odcinki)) {
  LabelBelka.SetCaption("Belka:");
  EditBelka.SetReadOnly(true);
  EditBelka.SetColor(ui::clYellow);
  EditBelka.SetMaxLength(19);
  LabelDoPodp.SetCaption("Do podpory");
  for (ui::Label* l : {&LabelRzD, &LabelRzG}) l->SetCaption("W rzędzie");
  LabelGrS.SetCaption("Strefy");
  CheckBoxTeo.SetCaption("Jedna warstwa w półce");

  OnActivate = [this](ui::Component*) { FormActivate(); };
  PodlaczLicznik(EditDoPodp, UpDownDoPodp, 2, 8, 2, 8, " szt",
                 [this](int v) { r_.DoPodpory = static_cast<std::uint8_t>(v); });
  PodlaczLicznik(EditGrS, UpDownGrS, 1, 3, 1, 3, "", [this](int v) { r_.StrefyStrzemion = static_cast<std::uint8_t>(v); });
  // The bars per row are read at OK; typed 1 … the largest count, arrows
  // 2 … that count.
  auto wRzedzie = [this](ui::Edit& e, ui::UpDown& u, const int& maks) {
    PoleEnter(e, true, false, [this, &e, &maks] { e.SetText(std::to_string(std::max(1, std::min(Liczba(e), maks)))); });
    u.OnClick = [this, &e, &maks](ui::Component*, ui::UDBtnType b) {
      e.SetText(std::to_string(std::max(2, std::min(Liczba(e) + (b == ui::btNext ? 1 : -1), maks))));
    };
  };
  wRzedzie(EditRzD, UpDownRzD, maksD_);
  wRzedzie(EditRzG, UpDownRzG, maksG_);
  // The legs of the stirrups give the bars carried to the support.
  ComboBoxCiete.OnChange = [this](ui::Component*) {
    r_.CieteStrzemion = static_cast<std::uint8_t>(std::max(ComboBoxCiete.ItemIndex(), 0));
    EditDoPodp.SetText(std::to_string(2 * (r_.CieteStrzemion + 1)) + " szt.");
    r_.DoPodpory = static_cast<std::uint8_t>(2 * (r_.CieteStrzemion + 1));
  };
  CheckBoxTeo.OnClick = [this](ui::Component*) { TeoClick(); };
  SpeedButtonFi.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Żelbet/Średnice zbrojenia w belce");
  };
  SpeedButtonPomoc.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Wymiar belek w płycie"); };
  EditBelka.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonAnuluj.OnClick = [this](ui::Component*) {
    if (PoAnulowaniu) PoAnulowaniu();
    SetModalResult(ui::mrAbort);
  };

  // The beam's name under the header; the bars to the support and per row
  // in the face groups (the top's row level with the bottom's), the
  // stirrup zones; the flange box beside the fire box.
  Dodatki d;
  d.Naglowek = {ui::Row{&LabelBelka, ui::Chars(EditBelka, 19)}};
  d.Dolne = {&LabelDoPodp, ui::Spin(EditDoPodp, UpDownDoPodp, 5), &LabelRzD, ui::Spin(EditRzD, UpDownRzD, 3)};
  d.Gorne = {ui::Space(0, WysokoscPola(EditRzG)), ui::Empty(), &LabelRzG, ui::Spin(EditRzG, UpDownRzG, 3)};
  d.Strzemiona = {&LabelGrS, ui::Spin(EditGrS, UpDownGrS, 3)};
  d.PodGrupami = {&CheckBoxTeo};
  d.Dlugosc = "L = 123,456 m";
  Opisz(d);
}

void TFormDaneZelbB_EN::FormActivate() {
  if (wypelniony_) return;
  wypelniony_ = true;
  aktywacja_ = true;
  if (r_.KlasaOgniowa != 0) CheckBoxPpoz.SetChecked(true);
  if (!SprawdzBeton()) {
    aktywacja_ = false;
    return;
  }
  PokazGrupeSGN(true);
  // The beam's name from its record of .BLP.
  const std::int32_t b = w_.ZelbetPlyt.NumerBelki;
  if (b > 0) {
    std::vector<TBelkaWPlycie> blp;
    if (CzytajPlik(w_, w_.Plik("BLP", sizeof(TBelkaWPlycie)), blp) && static_cast<std::size_t>(b) <= blp.size())
      r_.NazwaBelki.Ustaw(blp[static_cast<std::size_t>(b - 1)].Nazwa.Tekst());
  }
  EditBelka.SetText(r_.NazwaBelki.Tekst());
  if (numer_ == 0) numer_ = 1;
  const std::int32_t zestaw = ZestawPlyty > 0 ? ZestawPlyty : (odcinki_.empty() ? 0 : odcinki_.front().ZestawDanych);
  EditOpis.SetText(r_.Opis.dlugosc > 0 ? r_.Opis.Tekst()
                                       : "Miejsce: " + std::to_string(numer_) + "/" + std::to_string(zestaw));
  LabelDl.SetCaption("L = " + FormatujWartosc(w_.Liczby, 0, 4, 4, r_.Dlugosc) + " m");
  LabelExp.SetCaption(std::string("D/G: ") + NazwyEkspozycji[std::min<int>(r_.EkspozycjaDol, 10)] + "/" +
                      NazwyEkspozycji[std::min<int>(r_.EkspozycjaGora, 10)]);
  CheckBoxTeo.SetVisible(r_.Ksztalt == 2 || r_.Ksztalt == 3);
  CheckBoxTeo.SetChecked(r_.JednaWarstwaWPolce != 0);
  WypelnijMaterialy();
  EditGrS.SetText(std::to_string(r_.StrefyStrzemion));
  EditDoPodp.SetText(std::to_string(r_.DoPodpory) + " szt.");
  maksD_ = NajwiecejWRzedzie(true);
  maksG_ = NajwiecejWRzedzie(false);
  EditRzD.SetText(std::to_string(r_.PretowWRzedzieDol != 0 ? r_.PretowWRzedzieDol : maksD_));
  EditRzG.SetText(std::to_string(r_.PretowWRzedzieGora != 0 ? r_.PretowWRzedzieGora : maksG_));
  aktywacja_ = false;
}

int TFormDaneZelbB_EN::NajwiecejWRzedzie(bool dolna) const {
  return LiczbaPretowWRzedzie(r_, dolna ? r_.OtulinaDolna : r_.OtulinaGorna, r_.SrednicaStrzemion,
                              dolna ? r_.SrednicaDolna : r_.SrednicaGorna, r_.B);
}

// The bars per row of the face after its cover or bar changed.
void TFormDaneZelbB_EN::PokazWRzedzie(bool dolna) {
  const int n = NajwiecejWRzedzie(dolna);
  (dolna ? maksD_ : maksG_) = n;
  (dolna ? r_.PretowWRzedzieDol : r_.PretowWRzedzieGora) = static_cast<std::uint8_t>(std::clamp(n, 0, 255));
  (dolna ? EditRzD : EditRzG).SetText(std::to_string(n));
}

void TFormDaneZelbB_EN::PoZmianieOtuliny(bool dolna) { PokazWRzedzie(dolna); }
void TFormDaneZelbB_EN::PoZmianieSrednicy(bool dolna) { PokazWRzedzie(dolna); }

bool TFormDaneZelbB_EN::DialogPozarowy() { return PokazPpozBelki(w_, w_.ZelbetPlyt.WarunkiPPoz, r_); }
void TFormDaneZelbB_EN::PoUsunieciuPozaru() { PokazWRzedzie(true); }

// One layer in the flange: a top flange (shape 2) has no top bars per row
// to give, a bottom flange (shape 3) no bottom ones.
void TFormDaneZelbB_EN::TeoClick() {
  r_.JednaWarstwaWPolce = CheckBoxTeo.Checked() ? 1 : 0;
  const bool ukryj = CheckBoxTeo.Checked();
  if (r_.Ksztalt == 2)
    for (ui::Control* c : {static_cast<ui::Control*>(&EditRzG), static_cast<ui::Control*>(&UpDownRzG),
                           static_cast<ui::Control*>(&LabelRzG)})
      c->SetVisible(!ukryj);
  if (r_.Ksztalt == 3)
    for (ui::Control* c : {static_cast<ui::Control*>(&EditRzD), static_cast<ui::Control*>(&UpDownRzD),
                           static_cast<ui::Control*>(&LabelRzD)})
      c->SetVisible(!ukryj);
}

void TFormDaneZelbB_EN::ButtonOKClick() {
  // The segments of a new place go to .ZBD once, with its first OK.
  if (!odcinki_.empty() && r_.WezelSlupa == 0) {
    const PlikZadania zbd = w_.Plik("ZBD", sizeof(TOdcinekBelki));
    std::vector<TOdcinekBelki> stare;
    if (!CzytajPlik(w_, zbd, stare)) return;
    for (TOdcinekBelki& o : odcinki_) o.Miejsce = numer_;
    stare.insert(stare.end(), odcinki_.begin(), odcinki_.end());
    if (!ZapisUdany(w_, zbd, zbd.ZapiszWszystkie(stare))) return;
    odcinki_.clear();
  }
  r_.Es = 200;
  r_.Opis.Ustaw(EditOpis.Text());
  r_.NazwaBelki.Ustaw(EditBelka.Text());
  auto fi = [this](const ui::ComboBox& c) {
    return static_cast<std::uint8_t>(std::clamp(TekstNaLiczbe(w_.Liczby, c.Text()), 0.0, 255.0));
  };
  r_.SrednicaDolna = fi(ComboBoxFiD);
  r_.SrednicaGorna = fi(ComboBoxFiG);
  r_.SrednicaStrzemion = fi(ComboBoxFiS);
  r_.DoPodpory = static_cast<std::uint8_t>(std::clamp(Liczba(EditDoPodp), 0, 255));
  if (EditRzD.Visible()) r_.PretowWRzedzieDol = static_cast<std::uint8_t>(std::clamp(Liczba(EditRzD), 0, 255));
  if (EditRzG.Visible()) r_.PretowWRzedzieGora = static_cast<std::uint8_t>(std::clamp(Liczba(EditRzG), 0, 255));
  if (!ZapiszMiejsce()) return;
  // A design that fails has shown its message; the data stay for a change.
  if (Projektuj && Projektuj() != 0) return;
  if (PoProjekcie) PoProjekcie();
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

struct StanDanychBelkiPlyty {
  Wyniki w;
  TZbrojenieBelki r;
};

// A new T-beam of C25/30 in the plate, 6 m long, one variant.
const ui::FormRegistration kRejestracjaBelkiPlyty{"Varnel6", "TFormDaneZelbB_EN", [] {
  return ui::MakeSample<StanDanychBelkiPlyty>([](StanDanychBelkiPlyty& s) {
    s.w.NaglowekZadania.LiczbaSchematow = 1;
    TZbrojenieBelki& r = s.r = MiejscePrzykladowe(TRodzajMiejscaZbrojenia::Belka, 6);
    r.Ksztalt = 2;
    r.B = 30;
    r.H = 60;
    auto f = std::make_unique<TFormDaneZelbB_EN>(s.w, r, 1, std::vector<TOdcinekBelki>{});
    f->FormActivate();
    return f;
  });
}};

}  // namespace
}  // namespace qd6::wyniki
