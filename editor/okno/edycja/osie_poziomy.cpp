#include "editor/okno/edycja/osie_poziomy.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/typ_modelu.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"
#include "platform/pliki.h"
#include "ui/klawisze.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// The description kept: its first 20 characters.
void UstawOpis(TOsKonstrukcyjna& o, const std::string& tekst) {
  std::u32string u = ui::DecodeUtf8(tekst);
  if (u.size() > 20) u.resize(20);
  o.Nazwa.Ustaw(ui::EncodeUtf8(u));
}

// The standard points of an X axis (os 1: x = c), a Y axis (2) or a level
// (3).
void PunktyOsi(TOsKonstrukcyjna& o, int os, double c) {
  const double x[3][3] = {{c, 0, 0}, {c, 1, 0}, {c, 0, 1}};
  const double y[3][3] = {{0, c, 0}, {1, c, 0}, {0, c, 1}};
  const double z[3][3] = {{0, 0, c}, {1, 0, c}, {0, 1, c}};
  const double(*p)[3] = os == 1 ? x : os == 2 ? y : z;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) o.Punkty[i][k] = p[i][k];
}

const char* PrzedrostekOpisu(int os) { return os == 1 ? "Oś X=" : os == 2 ? "Oś Y=" : "Poziom Z="; }

bool ModelPrzestrzennyOsi(TypModeluZadania t) {
  return t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
}

}  // namespace

void PrzepiszOsieZOSI(Edytor& e) {
  const PlikZadania osi(e.zadanie.Sciezka("OSI"), sizeof(TOsKonstrukcyjnaStara));
  std::vector<TOsKonstrukcyjnaStara> stare;
  if (!OdczytUdany(e, osi, osi.CzytajWszystkie(stare))) return;
  std::vector<TOsKonstrukcyjna> osie;
  for (const TOsKonstrukcyjnaStara& s : stare) {
    TOsKonstrukcyjna o{};
    UstawOpis(o, s.Opis.Tekst());
    // A kind of none of the three leaves every point at zero.
    if (s.Rodzaj >= TRodzajOsiStarej::OsX && s.Rodzaj <= TRodzajOsiStarej::Poziom)
      PunktyOsi(o, static_cast<int>(s.Rodzaj), s.Wspolrzedna);
    osie.push_back(o);
  }
  if (!ZapisUdany(e, e.Pliki().OSP, e.Pliki().OSP.ZapiszWszystkie(osie))) return;
  static_cast<void>(ZapisUdany(e, osi, osi.Usun()));  // its message is shown
}

std::uint8_t RodzajOsi(const TOsKonstrukcyjna& o) {
  std::uint8_t r = 0;
  auto zgodne = [&o](int k) {
    return std::fabs(o.Punkty[0][k] - o.Punkty[1][k]) < 0.001 && std::fabs(o.Punkty[1][k] - o.Punkty[2][k]) < 0.001;
  };
  if (zgodne(0)) r = 1;
  if (zgodne(1)) r = 2;
  if (zgodne(2)) r = 3;
  return r;
}

TFormOsiePoz::TFormOsiePoz(Edytor& e, TFormDane* okno, std::vector<TOsKonstrukcyjna>& osie)
    : Form("TFormOsiePoz"), e_(e), okno_(okno), osie_(osie) {
  SetCaption("Osie i poziomy");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  ListBox.SetHint("Lista opisów osi i płaszczyzn");
  SpeedButtonOsX.SetCaption("Oś (X)");
  SpeedButtonOsY.SetCaption("Oś(Y)");
  SpeedButtonOsZ.SetCaption("Poziom");
  for (ui::SpeedButton* b : {&SpeedButtonOsX, &SpeedButtonOsY, &SpeedButtonOsZ}) {
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
  }
  EditWsp.SetText("0 m");
  UpDownWsp.Min = -1000000;
  UpDownWsp.Max = 1000000;
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  for (auto [b, podpis] : {std::pair{&SpeedButtonDodaj, "Dodaj"}, std::pair{&SpeedButtonZmien, "Zmień"},
                           std::pair{&SpeedButtonUsun, "Usuń"}, std::pair{&SpeedButtonUsunAll, "Usuń wszystkie"}})
    b->SetCaption(podpis);
  SpeedButtonZmien.SetEnabled(false);
  SpeedButtonUsun.SetEnabled(false);
  SpeedButtonUsunAll.SetEnabled(false);
  SpeedButtonZPliku.SetCaption("Czytaj z pliku");
  SpeedButtonZPliku.SetHint("Pliki o rozszerzeniu .OSP");
  OpenDialog.DefaultExt = ".OSP";
  OpenDialog.Filter = "Opis osi i poziomów|*.OSP";
  Label1.SetCaption("Inne osie (skośne) można");
  Label2.SetCaption("wybrać na modelu");
  SpeedButtonZmodelu.SetCaption("Wybierz na modelu");
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The list at the left with the note on skew axes under it; the
  // description, the kind buttons, the coordinate (the letter X, Y or Z
  // before it) and the command buttons at the right, "Wybierz na modelu"
  // level with the note; "?" at the left of OK and "Anuluj".
  ui::Describe(*this, {ui::Row{ui::Column{ui::Item(&ListBox).Chars(24).Lines(12).Fill(), &Label1, &Label2},
                               ui::Column{ui::Fill(EditOpis), ui::Row{&SpeedButtonOsX, &SpeedButtonOsY, &SpeedButtonOsZ},
                                          ui::Row{ui::Item(&LabelOs).Texts({"X", "Y", "Z"}), ui::Spin(EditWsp, UpDownWsp, 14)},
                                          &LabelEnter, ui::Fill(SpeedButtonDodaj), ui::Fill(SpeedButtonZmien),
                                          ui::Fill(SpeedButtonUsun), ui::Fill(SpeedButtonUsunAll),
                                          ui::Fill(SpeedButtonZPliku), ui::Stretch(), ui::Fill(SpeedButtonZmodelu)}},
                       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &ButtonOK, &SpeedButtonAnuluj}});

  SpeedButtonOsX.OnClick = [this](ui::Component*) { Rodzaj(1); };
  SpeedButtonOsY.OnClick = [this](ui::Component*) { Rodzaj(2); };
  SpeedButtonOsZ.OnClick = [this](ui::Component*) { Rodzaj(3); };
  EditWsp.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      const double c = CzytajWspolrzedna();
      const std::string t = FormatujLiczbe(e_.Liczby, e_.Naglowek().MiejscaSzkicu, c);
      EditWsp.SetText(t + " m");
      EditOpis.SetText(std::string(PrzedrostekOpisu(RodzajWcisniety())) + t + " m");
      return;
    }
    FiltrujZnakLiczby(false, true, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  EditWsp.OnChange = [this](ui::Component*) { SpeedButtonDodaj.SetEnabled(RodzajWcisniety() != 0); };
  UpDownWsp.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    Wspolrzedna(CzytajWspolrzedna() + (b == ui::btNext ? 1.0 : -1.0));
    EditOpis.SetText(std::string(PrzedrostekOpisu(RodzajWcisniety())) + EditWsp.Text());
    ButtonOK.SetFocus();
  };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != U'\r') return;
    k = 0;
    if (SpeedButtonDodaj.Enabled()) Dodaj();
  };
  SpeedButtonDodaj.OnClick = [this](ui::Component*) { Dodaj(); };
  ListBox.OnClick = [this](ui::Component*) { ListBoxClick(); };
  ListBox.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState) {
    if (k == ui::VK_DELETE && SpeedButtonUsun.Enabled()) Usun();
  };
  SpeedButtonZmien.OnClick = [this](ui::Component*) { Zmien(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { Usun(); };
  SpeedButtonUsunAll.OnClick = [this](ui::Component*) { UsunWszystkie(); };
  SpeedButtonZPliku.OnClick = [this](ui::Component*) { CzytajZPliku(); };
  SpeedButtonZmodelu.OnClick = [this](ui::Component*) {
    WybierzNaModelu = true;
    SetModalResult(ui::mrOk);
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Osie i poziomy konstrukcyjne"); };
  ButtonOK.OnClick = [this](ui::Component*) {
    if (!osie_.empty()) ZapiszOsie();
    ZapiszNaglowekZadania(e_);
    SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, [this](ui::KeyChar& k) {
    if (okno_) okno_->ButtonZamknijKeyPress(k);
  },
             "Osie i poziomy konstrukcyjne", [this] { EditOpis.SetFocus(); });

  // Levels in the 3-D frames and objects; the others describe X and Y
  // axes only.
  const TypModeluZadania typ = TypModelu(e_.Naglowek());
  SpeedButtonOsZ.SetVisible(typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka);
  e_.ZbiorWyboru.clear();
  for (const TOsKonstrukcyjna& o : osie_) ListBox.Items().Add(o.Nazwa.Tekst());
  SpeedButtonUsunAll.SetEnabled(!osie_.empty());
  SpeedButtonDodaj.SetEnabled(false);
  LabelOs.SetVisible(false);
  EditWsp.SetVisible(false);
  UpDownWsp.SetVisible(false);
  if (osie_.empty()) {
    Rodzaj(3);
  } else {
    const std::uint8_t r = RodzajOsi(osie_.back());
    if (r >= 1) Rodzaj(r);
  }
}

int TFormOsiePoz::RodzajWcisniety() const {
  if (SpeedButtonOsX.Down()) return 1;
  if (SpeedButtonOsY.Down()) return 2;
  if (SpeedButtonOsZ.Down()) return 3;
  return 0;
}

double TFormOsiePoz::CzytajWspolrzedna() const {
  const double c = TekstNaLiczbe(e_.Liczby, EditWsp.Text());
  return std::isfinite(c) ? c : 0.0;
}

void TFormOsiePoz::Wspolrzedna(double c) { EditWsp.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, c) + " m"); }

void TFormOsiePoz::Rodzaj(int os) {
  // The smallest coordinate of the nodes along the kind's axis.
  double c = 1e20;
  for (const TWezel& w : e_.WspolrzedneWezlow) c = std::min(c, os == 1 ? w.x : os == 2 ? w.y : w.z);
  if (e_.WspolrzedneWezlow.empty()) c = 0;
  Wspolrzedna(c);
  LabelOs.SetCaption(os == 1 ? "X" : os == 2 ? "Y" : "Z");
  EditOpis.SetText("");
  const bool wcisniety = RodzajWcisniety() == os;
  LabelOs.SetVisible(wcisniety);
  EditWsp.SetVisible(wcisniety);
  UpDownWsp.SetVisible(wcisniety);
  SpeedButtonDodaj.SetEnabled(wcisniety);
  ButtonOK.SetFocus();
}

void TFormOsiePoz::Dodaj() {
  const int os = RodzajWcisniety();
  if (os == 0) return;
  TOsKonstrukcyjna o{};
  PunktyOsi(o, os, CzytajWspolrzedna());
  if (EditOpis.Text().empty()) EditOpis.SetText(std::string(PrzedrostekOpisu(os)) + EditWsp.Text());
  UstawOpis(o, EditOpis.Text());
  ListBox.Items().Add(EditOpis.Text());
  osie_.push_back(o);
  SpeedButtonUsunAll.SetEnabled(true);
  ButtonOK.SetFocus();
}

void TFormOsiePoz::ListBoxClick() {
  const int i = ListBox.ItemIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= osie_.size()) return;
  for (ui::SpeedButton* b : {&SpeedButtonOsX, &SpeedButtonOsY, &SpeedButtonOsZ}) b->SetDown(false);
  LabelOs.SetVisible(false);
  EditWsp.SetVisible(false);
  UpDownWsp.SetVisible(false);
  const TOsKonstrukcyjna& o = osie_[static_cast<std::size_t>(i)];
  const std::uint8_t r = RodzajOsi(o);
  if (r >= 1) {
    ui::SpeedButton& b = r == 1 ? SpeedButtonOsX : r == 2 ? SpeedButtonOsY : SpeedButtonOsZ;
    b.SetDown(true);
    Rodzaj(r);
    EditWsp.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, o.Punkty[0][r - 1]) + "m");
  }
  EditOpis.SetText(o.Nazwa.Tekst());
  SpeedButtonUsun.SetEnabled(true);
  SpeedButtonZmien.SetEnabled(r >= 1);
}

void TFormOsiePoz::Zmien() {
  const int i = ListBox.ItemIndex();
  const int os = RodzajWcisniety();
  if (i < 0 || static_cast<std::size_t>(i) >= osie_.size() || os == 0) return;
  TOsKonstrukcyjna& o = osie_[static_cast<std::size_t>(i)];
  UstawOpis(o, EditOpis.Text());
  const double c = CzytajWspolrzedna();
  for (auto& p : o.Punkty) p[os - 1] = c;
  ListBox.Items()[i] = EditOpis.Text();
}

void TFormOsiePoz::ZapiszOsie() {
  const PlikZadania& osp = e_.Pliki().OSP;
  if (osie_.empty()) {
    if (osp.Istnieje()) static_cast<void>(ZapisUdany(e_, osp, osp.Usun()));  // its message is shown
    return;
  }
  static_cast<void>(ZapisUdany(e_, osp, osp.ZapiszWszystkie(osie_)));  // its message is shown
}

void TFormOsiePoz::Usun() {
  const int i = ListBox.ItemIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= osie_.size()) return;
  osie_.erase(osie_.begin() + i);
  ZapiszOsie();
  if (okno_) okno_->Przerysuj();
  ListBox.Items().Delete(i);
  SpeedButtonUsun.SetEnabled(false);
  SpeedButtonUsunAll.SetEnabled(!osie_.empty());
  LabelOs.SetVisible(false);
  EditWsp.SetVisible(false);
  UpDownWsp.SetVisible(false);
  for (ui::SpeedButton* b : {&SpeedButtonOsX, &SpeedButtonOsY, &SpeedButtonOsZ}) b->SetDown(false);
}

void TFormOsiePoz::UsunWszystkie() {
  if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć wszystkie osie i poziomy?", "", "Tak", "Nie")) return;
  osie_.clear();
  ListBox.Items().Clear();
  if (okno_) {
    okno_->PokazOsie.SetChecked(false);
    okno_->PokazOsie.SetVisible(false);
  }
  ZapiszOsie();
  SpeedButtonUsunAll.SetEnabled(false);
  SpeedButtonDodaj.SetEnabled(false);
  EditOpis.SetText("");
  EditWsp.SetText("0 m");
  if (okno_) okno_->Przerysuj();
}

void TFormOsiePoz::CzytajZPliku() {
  // The dialog starts in the task's folder, which stays the current one.
  const std::string folder = platform::GetCurrentFolder();
  OpenDialog.InitialDir = folder;
  const bool wybrany = OpenDialog.Execute();
  static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
  if (!wybrany) return;
  // The file is taken as it is: its whole 96-byte records.
  const PlikZadania plik(OpenDialog.FileName, sizeof(TOsKonstrukcyjna));
  const std::int64_t n = std::max<std::int64_t>(plik.RozmiarBajtow(), 0) / static_cast<std::int64_t>(sizeof(TOsKonstrukcyjna));
  std::vector<TOsKonstrukcyjna> osie(static_cast<std::size_t>(n));
  if (n > 0 && !OdczytUdany(e_, plik, plik.CzytajZakres(0, n, osie.data()))) return;
  osie_ = std::move(osie);
  ListBox.Items().Clear();
  for (const TOsKonstrukcyjna& o : osie_) ListBox.Items().Add(o.Nazwa.Tekst());
  SpeedButtonUsunAll.SetEnabled(!osie_.empty());
}

OsiePoziomyOkna::OsiePoziomyOkna(TFormDane& okno, Edytor& e)
    : OpiszPoziomy(&okno.PopupMenuPokaz, "OpiszPoziomy", "Osie i poziomy.."), okno_(okno), e_(e) {
  OpiszPoziomy.OnClick = [this](ui::Component*) {
    if (e_.Pliki().OSP.Istnieje()) {
      okno_.PokazOsie.SetChecked(true);
      okno_.Przerysuj();
    }
    OpiszOsieIPoziomy();
  };
  // With the full range of options, in every model type but the beam and
  // the axisymmetric one.
  okno_.PopupMenuPokaz.OnPopup = [this, dalej = okno_.PopupMenuPokaz.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    const TypModeluZadania t = TypModelu(e_.Naglowek());
    OpiszPoziomy.SetVisible(okno_.SpeedButtonMenu.Down() && t != TypModeluZadania::BelkaProsta &&
                            t != TypModeluZadania::OsiowaSymetria);
  };
}

void OsiePoziomyOkna::OpiszOsieIPoziomy() {
  okno_.KoniecTrybuEdycji(false, false);
  osie_.clear();
  if (platform::FileExists(e_.zadanie.Sciezka("OSI"))) PrzepiszOsieZOSI(e_);
  const PlikZadania& osp = e_.Pliki().OSP;
  if (osp.Istnieje() && !OdczytUdany(e_, osp, osp.CzytajWszystkie(osie_))) osie_.clear();
  bool wybor = false;
  {
    TFormOsiePoz d(e_, &okno_, osie_);
    d.SetLeft(okno_.PozycjaOkna.X);
    d.SetTop(okno_.PozycjaOkna.Y);
    d.ShowModal();
    okno_.PozycjaOkna = {d.Left(), d.Top()};
    wybor = d.WybierzNaModelu;
  }
  if (!wybor || !okno_.EdycjaGeometrii) {
    okno_.KoniecTrybuEdycji(true, true);
    okno_.Przerysuj();
    return;
  }
  // A skew axis: three points of a plane in the spatial models, two of a
  // line square to the drawing in the others.
  if (ModelPrzestrzennyOsi(TypModelu(e_.Naglowek())))
    okno_.EdycjaGeometrii->RozpocznijWyborPlaszczyzna("Wybierz płaszczynę", [this] { DodajOsZModelu(); });
  else
    okno_.EdycjaGeometrii->RozpocznijWyborPunktow("Wybierz oś", false, [this] { DodajOsZModelu(); });
  okno_.Przerysuj();
}

void OsiePoziomyOkna::DodajOsZModelu() {
  const std::vector<TPunktWyboru>& p = e_.Edycja.PunktyWyboru;
  const TypModeluZadania typ = TypModelu(e_.Naglowek());
  const bool przestrzenny = ModelPrzestrzennyOsi(typ);
  if (p.size() < 2 || (przestrzenny && p.size() < 3)) return;
  const std::string numer = std::to_string(osie_.size() + 1);
  std::string nazwa = "Oś nr: " + numer;
  if ((typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka) && std::fabs(p[1].z - p[0].z) < 0.01 &&
      std::fabs(p[2].z - p[0].z) < 0.01)
    nazwa = "Poziom nr: " + numer;
  {
    TFormOpis d;
    d.SetCaption("Słowny opis osi");
    d.EditOpis.SetText(nazwa);
    d.SetLeft(okno_.PozycjaOkna.X);
    d.SetTop(okno_.PozycjaOkna.Y);
    if (d.ShowModal() == ui::mrOk) nazwa = d.EditOpis.Text();
    okno_.PozycjaOkna = {d.Left(), d.Top()};
  }
  TOsKonstrukcyjna o{};
  UstawOpis(o, nazwa);
  for (int i = 0; i < 2; ++i) {
    o.Punkty[i][0] = p[i].x;
    o.Punkty[i][1] = p[i].y;
    o.Punkty[i][2] = p[i].z;
  }
  if (przestrzenny) {
    o.Punkty[2][0] = p[2].x, o.Punkty[2][1] = p[2].y, o.Punkty[2][2] = p[2].z;
  } else {
    // The plane holds the picked line and is square to the drawing: the
    // third point 1 m off the first along the view direction.
    for (int k = 0; k < 3; ++k) o.Punkty[2][k] = o.Punkty[0][k];
    const int os = std::clamp<int>(e_.Naglowek().RzutPlaski, 1, 3) - 1;
    o.Punkty[2][os] += 1;
  }
  osie_.push_back(o);
  const PlikZadania& osp = e_.Pliki().OSP;
  static_cast<void>(ZapisUdany(e_, osp, osp.ZapiszWszystkie(osie_)));  // its message is shown
  e_.Edycja.PunktyWyboru.clear();
  okno_.PokazOsie.SetVisible(true);
  okno_.PokazOsie.SetChecked(true);
  okno_.Przerysuj();
}

namespace {

// A space frame with an X axis and a level listed: the level button shown.
struct StanOsiPoziomow {
  Edytor e;
  std::vector<TOsKonstrukcyjna> osie;
};
const ui::FormRegistration kRejestracjaOsiPoziomow{"Tobrin6", "TFormOsiePoz", [] {
  return ui::MakeSample<StanOsiPoziomow>([](StanOsiPoziomow& s) {
    s.e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    for (int os : {1, 3}) {
      TOsKonstrukcyjna o{};
      PunktyOsi(o, os, 6);
      UstawOpis(o, std::string(PrzedrostekOpisu(os)) + "6 m");
      s.osie.push_back(o);
    }
    return std::make_unique<TFormOsiePoz>(s.e, nullptr, s.osie);
  });
}};

}  // namespace

}  // namespace qd6::edytor
