#include "editor/okno/obciazenia/ruchome/okno_ruch_dow.h"

#include <algorithm>
#include <span>
#include <string>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "common/plik_zadania.h"
#include "common/zadanie_pliki.h"
#include "editor/obciazenia/ruchome.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"
#include "ui/kolory.h"

namespace qd6::edytor {

namespace ob = obciazenia;

TFormRuchDow::TFormRuchDow(Edytor& e, TObcDrogowe& d, const std::vector<TObcDrogowe>& dru)
    : TFormPojazdu(e, "TFormRuchDow", "RadioButtonLuk", "Łukowy", "20%", d), d_(d), dru_(dru) {
  SetCaption("Obciążenie ruchome definiowane");
  auto doOK = [this] {
    if (ButtonOK.Enabled()) ButtonOK.SetFocus();
  };
  auto format = [this](const char* j) { return [this, j](double v) { return Wartosc(v, j); }; };
  EditOpis.SetText("Dla toru nr 1");
  SpeedButton1.SetCaption("Z");
  SpeedButton1.OnClick = [this](ui::Component*) {
    EditOpis.SetText("");
    SpeedButton1.SetVisible(false);
  };
  EditOpis.OnChange = [this](ui::Component*) { SpeedButton1.SetVisible(!EditOpis.Text().empty()); };

  GroupBox1.SetCaption(" Siła ");
  struct Pole {
    ui::Label* l;
    ui::Edit* p;
    ui::UpDown* u;
    const char* podpis;
    const char* tekst;
    const char* jednostka;
  };
  const Pole pola[5] = {{&LabelZs, &EditZs, &UpDownZs, "Siła pionowa", "10 kN", " kN"},
                        {&LabelXs, &EditXs, &UpDownXs, "w kier.ruchu", "0 kN", " kN"},
                        {&LabelYs, &EditYs, &UpDownYs, "prostopadła", "0 kN", " kN"},
                        {&LabelX, &EditX, &UpDownX, "Wsp. Xr", "0 m", " m"},
                        {&LabelY, &EditY, &UpDownY, "Wsp. Yr", "0 m", " m"}};
  std::vector<ui::Item> sily;
  for (int i = 0; i < 5; ++i) sily.push_back(pola[i].l);
  for (int i = 0; i < 5; ++i) sily.push_back(ui::Spin(*pola[i].p, *pola[i].u, 5));
  for (int i = 0; i < 5; ++i) {
    pola[i].l->SetCaption(pola[i].podpis);
    pola[i].p->SetText(pola[i].tekst);
    UstawPoleLiczbowe(e_, *pola[i].p, LabelEnter, true, format(pola[i].jednostka), doOK);
    StrzalkiPola(e_, *pola[i].u, *pola[i].p, 1, std::nullopt, format(pola[i].jednostka), ButtonOK);
    // A changed value may be added again.
    pola[i].p->OnChange = [this](ui::Component*) { SpeedButtonDodaj.SetEnabled(true); };
  }
  SpeedButtonDodaj.SetCaption("Dodaj siłę");
  SpeedButtonDodaj.OnClick = [this](ui::Component*) { SpeedButtonDodajClick(); };
  SpeedButtonUsun.SetCaption("Usuń siłę");
  SpeedButtonUsun.SetEnabled(false);
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  SpeedButtonToSamo.SetCaption("Takie samo obciążenie");
  SpeedButtonToSamo.OnClick = [this](ui::Component*) { SpeedButtonToSamoClick(); };
  SpeedButtonZapisz.SetCaption("Zapisz");
  SpeedButtonZapisz.SetEnabled(false);
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  SpeedButtonCzytaj.SetCaption("Czytaj");
  SpeedButtonCzytaj.OnClick = [this](ui::Component*) { SpeedButtonCzytajClick(); };
  for (ui::OpenDialog* d : {static_cast<ui::OpenDialog*>(&SaveDialog), &OpenDialog}) {
    d->Filter = "Opis sił ruchomych|*.DRU";
    d->DefaultExt = "DRU";
  }
  SaveDialog.Title = "Zapis opisu sił ruchomych";
  OpenDialog.Title = "Czytanie opisu sił ruchomych";
  ListBox.GetFont().Name = "Courier New";
  ListBox.GetFont().Size = 10;
  ListBox.OnClick = [this](ui::Component*) { SpeedButtonUsun.SetEnabled(ListBox.ItemIndex() >= 0); };
  CheckBoxEN.SetCaption("PN-EN");
  CheckBoxEN.SetChecked(true);
  CheckBoxEN.OnClick = [this](ui::Component*) {
    EditObc.SetVisible(!CheckBoxEN.Checked());
    UpDownObc.SetVisible(!CheckBoxEN.Checked());
  };
  CheckBoxSuwnica.SetCaption("Suwnica");
  CheckBoxNowy.SetCaption("Nowy pojazd");
  CheckBoxNowy.SetChecked(true);
  // The crane runs on a straight track only.
  RadioButtonProsty.OnClick = [this](ui::Component*) { CheckBoxSuwnica.SetVisible(true); };
  RadioButtonLuk.OnClick = [this](ui::Component*) {
    CheckBoxSuwnica.SetChecked(false);
    CheckBoxSuwnica.SetVisible(false);
  };
  // The along forces follow the braking percentage while it is on.
  auto ham = CheckBoxHam.OnClick;
  CheckBoxHam.OnClick = [this, ham](ui::Component* c) {
    if (ham) ham(c);
    const bool h = CheckBoxHam.Checked();
    EditXs.SetEnabled(!h);
    LabelXs.SetEnabled(!h);
    UpDownXs.SetEnabled(!h);
    PrzeliczHamowanie();
  };
  EditHam.OnChange = [this](ui::Component*) { PrzeliczHamowanie(); };
  auto strzalka = UpDownHam.OnClick;
  UpDownHam.OnClick = [this, strzalka](ui::Component* c, ui::UDBtnType b) {
    if (strzalka) strzalka(c, b);
    PrzeliczHamowanie();
  };
  ButtonOK.SetHint("Wybieranie toru jazdy");
  ButtonOK.SetEnabled(false);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };

  // With the task's definitions: the next track named, the copy and the
  // choice of a new vehicle offered.
  const bool zPliku = !dru.empty();
  SpeedButtonToSamo.SetVisible(zPliku);
  CheckBoxNowy.SetVisible(zPliku);
  if (zPliku) {
    EditOpis.SetText("Dla toru nr: " + std::to_string(dru.size() + 1));
    CheckBoxEN.SetChecked(dru.front().EN != 0);
  }
  // In grillages and plates the wheels press only; in plane models they
  // run in one line.
  if (typ_ == Ruszt || typ_ == Plyta)
    for (ui::Edit* p : {&EditXs, &EditYs}) p->SetReadOnly(true), p->SetColor(ui::clInfoBk);
  if (ob::ModelPlaskiRuchomych(typ_)) {
    for (ui::Edit* p : {&EditYs, &EditY}) p->SetReadOnly(true), p->SetColor(ui::clInfoBk);
  }
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Ruchome dowolne", "Ruchome dowolne");
  // The force's components and place with "?", adding, removing and the
  // copy of the loads; the vehicle's forces; the code, crane and new
  // vehicle boxes; saving and reading the definition.
  Opisz({&SpeedButton1},
        {ui::Row{ui::Group(GroupBox1, ui::Grid(5, sily)), ui::Column{&SpeedButtonHelp, ui::Stretch()}},
         ui::Row{&SpeedButtonDodaj, &SpeedButtonUsun, &SpeedButtonToSamo}, ui::Item(&ListBox).Fill().Lines(6),
         ui::Row{&CheckBoxEN, &CheckBoxSuwnica, &CheckBoxNowy}, ui::Row{&SpeedButtonZapisz, &SpeedButtonCzytaj}});
}

void TFormRuchDow::SpeedButtonDodajClick() {
  if (sily_.size() >= 80) {
    KomunikatEdytora(e_, "UWAGA", "Max.liczba sił=80", "", "OK");
    return;
  }
  Sila s{Liczba(EditZs), Liczba(EditXs), Liczba(EditYs), Liczba(EditX), Liczba(EditY)};
  if (CheckBoxHam.Checked()) s.H1 = Liczba(EditHam) / 100 * s.V;
  sily_.push_back(s);
  WypiszSilyPojazdu();
  SpeedButtonDodaj.SetEnabled(false);
}

void TFormRuchDow::SpeedButtonUsunClick() {
  const int i = ListBox.ItemIndex();
  if (i < 0 || i >= static_cast<int>(sily_.size())) return;
  sily_.erase(sily_.begin() + i);
  WypiszSilyPojazdu();
}

void TFormRuchDow::SpeedButtonToSamoClick() {
  if (dru_.empty()) return;
  const TObcDrogowe& z = dru_.back();
  for (int k = 0; k < std::min<int>(z.LiczbaSil, 80) && sily_.size() < 80; ++k)
    sily_.push_back({z.Sily[k][0], z.Sily[k][1], z.Sily[k][2], z.Miejsca[k][0], z.Miejsca[k][1]});
  PokazWspolne(z);
  CheckBoxSuwnica.SetChecked(z.Suwnica != 0);
  WypiszSilyPojazdu();
  SpeedButtonToSamo.SetEnabled(false);
}

void TFormRuchDow::WypiszSilyPojazdu() {
  ListBox.Items().Clear();
  const bool dwie = sily_.size() > 9;
  for (std::size_t i = 0; i < sily_.size(); ++i) {
    std::string nr = std::to_string(i + 1);
    if (dwie && nr.size() < 2) nr = " " + nr;
    std::string w = nr + ". ";
    for (double v : {sily_[i].V, sily_[i].H1, sily_[i].H2, sily_[i].Xr, sily_[i].Yr}) {
      std::string t = FormatujWartosc(e_.Liczby, 0, 4, 4, v);
      if (t.size() < 8) t = std::string(8 - t.size(), ' ') + t;
      w += t;
    }
    ListBox.Items().Add(w);
  }
  const bool sa = !sily_.empty();
  ButtonOK.SetEnabled(sa);
  SpeedButtonZapisz.SetEnabled(sa);
  SpeedButtonUsun.SetEnabled(false);
}

void TFormRuchDow::PrzeliczHamowanie() {
  const double p = CheckBoxHam.Checked() ? Liczba(EditHam) : 0;
  if (!CheckBoxHam.Checked()) return;
  for (Sila& s : sily_) s.H1 = p / 100 * s.V;
  WypiszSilyPojazdu();
}

void TFormRuchDow::ZapamietajPojazd(TObcDrogowe& d) {
  d = TObcDrogowe{};
  d.Opis.Ustaw(EditOpis.Text().empty() ? "Siły ruchome" : EditOpis.Text());
  d.Rodzina = PojazdDowolny;
  d.NumerPojazdu = dru_.empty() ? 0 : dru_.back().NumerPojazdu;
  ZapiszWspolne(d);
  d.Hamowanie = 0;  // the braking is in the listed along forces
  d.LiczbaSil = static_cast<std::uint8_t>(std::min<std::size_t>(sily_.size(), 80));
  for (std::size_t k = 0; k < d.LiczbaSil; ++k) {
    d.Sily[k][0] = sily_[k].V, d.Sily[k][1] = sily_[k].H1, d.Sily[k][2] = sily_[k].H2;
    d.Miejsca[k][0] = sily_[k].Xr, d.Miejsca[k][1] = sily_[k].Yr;
  }
}

void TFormRuchDow::PokazPojazd(const TObcDrogowe& d) {
  EditOpis.SetText(d.Opis.Tekst());
  PokazWspolne(d);
  if (d.Odchylka > 0) EditOd.SetText(Wartosc(d.Odchylka, " m"));
  sily_.clear();
  for (int k = 0; k < std::min<int>(d.LiczbaSil, 80); ++k)
    sily_.push_back({d.Sily[k][0], d.Sily[k][1], d.Sily[k][2], d.Miejsca[k][0], d.Miejsca[k][1]});
  WypiszSilyPojazdu();
}

void TFormRuchDow::SpeedButtonZapiszClick() {
  SaveDialog.FileName.clear();
  if (!SaveDialog.Execute()) return;
  const PlikZadania p(SaveDialog.FileName, sizeof(TObcDrogowe));
  if (p.Istnieje() && !KomunikatEdytora(e_, "PYTANIE", "Taki opis już istnieje", "Zapisać?", "Tak", "Nie")) return;
  TObcDrogowe d;
  ZapamietajPojazd(d);
  static_cast<void>(ZapisUdany(e_, p, p.ZapiszWszystkie(std::span<const TObcDrogowe>(&d, 1))));  // its message is shown
}

void TFormRuchDow::SpeedButtonCzytajClick() {
  OpenDialog.FileName.clear();
  if (!OpenDialog.Execute()) return;
  const PlikZadania p(OpenDialog.FileName, sizeof(TObcDrogowe));
  // A damaged or empty file is reported and changes nothing.
  std::vector<TObcDrogowe> r;
  const StanPliku st = p.CzytajWszystkie(r);
  if (st == StanPliku::Brak) return;
  if (!OdczytUdany(e_, p, st == StanPliku::Ok && r.empty() ? StanPliku::Zniszczony : st)) return;
  TObcDrogowe d = r.front();
  d.Rodzina = PojazdDowolny;
  d_ = d;
  PokazPojazd(d);
}

void TFormRuchDow::ButtonOKClick() {
  if (!ModelSilyPoprawny()) return;
  const std::uint8_t ostatni = dru_.empty() ? 0 : dru_.back().NumerPojazdu;
  ZapamietajPojazd(d_);
  // A new vehicle takes the next record; otherwise it replaces the last.
  const bool nowy = !CheckBoxNowy.Visible() || CheckBoxNowy.Checked();
  d_.NumerPojazdu = static_cast<std::uint8_t>(nowy || ostatni == 0 ? ostatni + 1 : ostatni);
  d_.Suwnica = CheckBoxSuwnica.Visible() && CheckBoxSuwnica.Checked() ? 1 : 0;
  d_.EN = CheckBoxEN.Checked() ? 1 : 0;
  e_.Naglowek().RodzajRuchomego = PojazdDowolny;
  sily_.clear();
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaRuchomegoDowolnego{"Tobrin6", "TFormRuchDow", [] {
  return ProbkaPojazdu([](Edytor& e, TObcDrogowe& d, const std::vector<TObcDrogowe>& dru) {
    return std::make_unique<TFormRuchDow>(e, d, dru);
  });
}};

}  // namespace

}  // namespace qd6::edytor
