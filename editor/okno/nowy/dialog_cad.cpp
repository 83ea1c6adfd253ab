// "Podkład CAD": the placement dialog of a freshly imported underlay.
#include "editor/okno/nowy/dialog_cad.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "common/liczby.h"
#include "common/typ_modelu.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/nowy/podklad_cad.h"
#include "editor/okno/widok.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string MetryDialogCad(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " m"; }

// The value of a box; a value within 1e-6 of 0 is 0.
double WartoscDialogCad(const Edytor& e, const ui::Edit& p) {
  const double v = TekstNaLiczbe(e.Liczby, p.Text());
  return std::fabs(v) < 1e-6 ? 0 : v;
}

std::vector<TLiniaCAD> LiniePliku(Edytor& e) {
  std::vector<TLiniaCAD> l;
  const PlikZadania& p = e.Pliki().CAD;
  if (p.Istnieje() && !OdczytUdany(e, p, p.CzytajWszystkie(l))) l.clear();
  return l;
}

}  // namespace

TFormCAD::TFormCAD(Edytor& e, std::string plik, std::function<void()> przerysuj)
    : Form("TFormCAD"), e_(e), plik_(std::move(plik)), przerysuj_(std::move(przerysuj)) {
  SetBorderStyle(ui::bsDialog);
  SetCaption("Podkład CAD (" + std::filesystem::path(plik_).filename().string() + ")");
  SetHint("Podkład CAD");
  ZbudujPoleZakresu();
  ZbudujPoleObrotu();
  ZbudujPolePrzesuniecia();
  ZbudujPoleWyboru();
  ZbudujPrzyciski();
  PodlaczPrzyciski();
  // The extent, the unit and the turn; the shift rows beside their button;
  // the pick radius and the icon beside the buttons that change the
  // underlay; OK, "Anuluj" and "?" at the foot.
  const auto dwa = [](ui::Label& a, ui::Label& b) { return ui::Column{&a, &b}.Gap(0); };
  const auto pole = [](ui::Edit& p, ui::UpDown& u, int n) { return ui::Spin(p, u, n); };
  ui::Describe(
      *this,
      {ui::Row{&LabelDx, ui::Chars(EditDx, 10), &LabelDy, ui::Chars(EditDy, 10)},
       ui::Row{dwa(Label1, Label2), ui::Chars(ComboBoxJedn, 8)},
       ui::Row{pole(EditKat, UpDownKat, 6), &SpeedButtonKat},
       ui::Row{ui::Grid(2, {&LabelX, pole(EditX, UpDownX, 10), &LabelY, pole(EditY, UpDownY, 10), &LabelZ,
                            pole(EditZ, UpDownZ, 10)}),
               &SpeedButtonPrzesun},
       ui::Row{ui::Grid(2, {dwa(Label3, Label4), pole(EditR, UpDownR, 8), dwa(Label5, Label6), pole(EditPkt, UpDownPkt, 4)}),
               ui::Column{ui::Fill(SpeedButtonNowy), ui::Fill(SpeedButtonPopraw), ui::Fill(SpeedButtonFrag)}},
       ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonHelp}});
  Aktywuj();
}

// The read-only extent of the underlay (dX, dY).
void TFormCAD::ZbudujPoleZakresu() {
  LabelDx.SetCaption("dX");
  EditDx.SetText("0 m");
  EditDx.SetReadOnly(true);
  EditDx.SetColor(ui::clSilver);
  EditDx.SetHint("Ograniczenie podkładu z lewej strony");
  LabelDy.SetCaption("dY");
  EditDy.SetText("0 m");
  EditDy.SetReadOnly(true);
  EditDy.SetColor(ui::clSilver);
  EditDy.SetHint("Ograniczenie podkładu z prawej strony");
}

// The unit multiplier and the turn by an angle.
void TFormCAD::ZbudujPoleObrotu() {
  Label1.SetCaption("Zmienić");
  Label2.SetCaption("jednostkę");
  for (const char* t : {"1x", "0,1x", "0,01x", "0,001x"}) ComboBoxJedn.Items().Add(t);
  ComboBoxJedn.SetHint("Mnożnik zmiany jednostek");
  EditKat.SetHint("Wartość kąta obrotu podkładu");
  UpDownKat.Min = -1000000;
  UpDownKat.Max = 1000000;
  SpeedButtonKat.SetCaption("Obrócić o kąt");
}

// The shift of the underlay by X and Y, shown once a point is picked.
void TFormCAD::ZbudujPolePrzesuniecia() {
  struct Wiersz {
    ui::Label& l;
    const char* napis;
    ui::Edit& p;
    ui::UpDown& s;
  };
  for (const Wiersz& w : {Wiersz{LabelX, "X", EditX, UpDownX}, Wiersz{LabelY, "Y", EditY, UpDownY},
                          Wiersz{LabelZ, "Z", EditZ, UpDownZ}}) {
    w.l.SetCaption(w.napis);
    w.p.SetText("0 m");
    w.s.Min = -1000000;
    w.s.Max = 1000000;
    w.p.OnKeyPress = [this, &p = w.p](ui::Component*, ui::KeyChar& k) {
      if (k != '\r') return;
      k = 0;
      ZapiszPrzesuniecie(p);
    };
    w.p.OnChange = [this](ui::Component*) { UstawPrzesun(); };
    // The arrows step 1 m and store the value as Enter does.
    w.s.OnClick = [this, &p = w.p](ui::Component*, ui::UDBtnType b) {
      const double v = WartoscDialogCad(e_, p) + (b == ui::btNext ? 1 : -1);
      p.SetText(MetryDialogCad(e_, std::fabs(v) < 1e-6 ? 0 : v));
      ZapiszPrzesuniecie(p);
    };
  }
  LabelX.SetVisible(false);
  LabelY.SetVisible(false);
  EditX.SetVisible(false);
  EditY.SetVisible(false);
  UpDownX.SetVisible(false);
  UpDownY.SetVisible(false);
  SpeedButtonPrzesun.SetCaption("Przesuń podkład");
  SpeedButtonPrzesun.SetVisible(false);
  SpeedButtonPrzesun.SetEnabled(false);
}

// The pick radius, the size of the CAD point icon and the buttons that
// change the underlay.
void TFormCAD::ZbudujPoleWyboru() {
  Label3.SetCaption("Promień");
  Label4.SetCaption("wyboru");
  EditR.SetText("0,1 m");
  UpDownR.Min = -1000000;
  UpDownR.Max = 1000000;
  Label5.SetCaption("Ikona");
  Label6.SetCaption("punktu CAD");
  UpDownPkt.Min = -1000000;
  UpDownPkt.Max = 1000000;
  SpeedButtonNowy.SetCaption("Inny podkład");
  SpeedButtonPopraw.SetCaption("Popraw");
  SpeedButtonFrag.SetCaption("Fragment");
}

// OK, "Anuluj", "?" and the file dialog of another underlay.
void TFormCAD::ZbudujPrzyciski() {
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  ButtonOK.SetHint("Przyjęcie danych i zamknięcie okna");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamknięcie okna bez przyjęcia danych");
  SpeedButtonHelp.SetCaption("?");
  OpenDialog.Filter = "Podkład DXF|*.dxf";
  OpenDialog.Title = "Podkład CAD";
}

// The controls' handlers.
void TFormCAD::PodlaczPrzyciski() {
  // The window of the fragment is picked on the sketch after the dialog.
  SpeedButtonFrag.OnClick = [this](ui::Component*) {
    Fragment = true;
    e_.Naglowek().PromienCAD = static_cast<float>(WartoscDialogCad(e_, EditR));
    SetModalResult(ui::mrOk);
  };
  ComboBoxJedn.OnChange = [this](ui::Component*) { ZmianaJednostki(); };
  ComboBoxJedn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    ZmianaJednostki();
  };
  SpeedButtonKat.OnClick = [this](ui::Component*) { Obroc(); };
  EditKat.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    EditKat.SetText(FormatujWartosc(e_.Liczby, 0, 6, 4, WartoscDialogCad(e_, EditKat)) + "°");
    Obroc();
  };
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = WartoscDialogCad(e_, EditKat) + (b == ui::btNext ? 1 : -1);
    EditKat.SetText(FormatujWartosc(e_.Liczby, 0, 6, 4, std::fabs(v) < 1e-6 ? 0 : v) + "°");
  };
  SpeedButtonPrzesun.OnClick = [this](ui::Component*) { Przesun(); };
  EditR.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    e_.Naglowek().PromienCAD = static_cast<float>(WartoscDialogCad(e_, EditR));
    EditR.SetText(MetryDialogCad(e_, WartoscDialogCad(e_, EditR)));
  };
  UpDownR.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = std::max(0.1, WartoscDialogCad(e_, EditR) + (b == ui::btNext ? 0.1 : -0.1));
    EditR.SetText(FormatujWartosc(e_.Liczby, 2, 6, 1, v) + " m");
    e_.Naglowek().PromienCAD = static_cast<float>(v);
  };
  UpDownPkt.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    std::uint8_t& r = e_.Naglowek().PunktyCAD;
    if (b == ui::btNext && r < 255) ++r;
    if (b == ui::btPrev && r > 0) --r;
    EditPkt.SetText(std::to_string(r));
    if (przerysuj_) przerysuj_();
  };
  SpeedButtonNowy.OnClick = [this](ui::Component*) { InnyPodklad(); };
  SpeedButtonPopraw.OnClick = [this](ui::Component*) { Popraw(); };
  ButtonOK.OnClick = [this](ui::Component*) { Przyjmij(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    UsunPodkladZPamieci(e_);
    SetModalResult(ui::mrAbort);
  };
}

double TFormCAD::Mnoznik() const {
  std::string t = ComboBoxJedn.Text();
  if (!t.empty() && (t.back() == 'x' || t.back() == 'X')) t.pop_back();
  const double f = TekstNaLiczbe(e_.Liczby, t);
  return f == 0 ? 1 : f;
}

// The boxes at opening: the extents by the working plane, the level box
// of the models that have one, the pick radius and icon size kept in the
// header, the shift rows when the model has nodes.
void TFormCAD::Aktywuj() {
  const TNaglowekZadania& h = e_.Naglowek();
  EditKat.SetText("90°");
  ComboBoxJedn.SetItemIndex(0);
  ComboBoxJedn.SetText("1x");
  const int rzut = h.RzutPlaski;
  LabelDx.SetCaption(rzut == 1 ? "dY" : "dX");
  LabelDy.SetCaption(rzut == 3 ? "dY" : "dZ");
  const auto& z = e_.Widok.ZakresCAD;
  zakres_ = {z[0], z[1], z[2], z[3]};
  PokazZakres();
  // Models in one plane: the level is that of the plane.
  const int typ = h.TypModelu;
  const bool bezPoziomu = typ == 1 || typ == 4 || typ == 5 || typ == 7 || typ == 8 || typ == 9;
  EditZ.SetReadOnly(bezPoziomu);
  if (bezPoziomu) EditZ.SetColor(ui::clInfoBk);
  UpDownZ.SetVisible(!bezPoziomu);
  if (h.PromienCAD > 0) EditR.SetText(FormatujWartosc(e_.Liczby, 2, 6, 1, h.PromienCAD) + " m");
  const bool wezly = e_.LiczbaWezlow() > 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelX, &EditX, &UpDownX, &LabelY, &EditY, &UpDownY,
                                                             &SpeedButtonPrzesun})
    c->SetVisible(wezly);
  EditPkt.SetText(std::to_string(h.PunktyCAD));
}

void TFormCAD::PokazZakres() {
  const double f = Mnoznik();
  EditDx.SetText(MetryDialogCad(e_, (zakres_.xmax - zakres_.xmin) * f));
  EditDy.SetText(MetryDialogCad(e_, (zakres_.ymax - zakres_.ymin) * f));
}

// A new unit: the extents as they will be after OK. The file keeps the
// drawing's units until OK.
void TFormCAD::ZmianaJednostki() {
  PokazZakres();
  if (Mnoznik() == 1 && ComboBoxJedn.Text() != "1x") ComboBoxJedn.SetText("1x");
}

void TFormCAD::Dopasuj() {
  StanWidoku& w = e_.Widok;
  w.ZakresCAD = {zakres_.xmin, zakres_.xmax, zakres_.ymin, zakres_.ymax};
  if (!CzytajPodkladCAD(e_)) return;
  DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, (w.ZakresCAD[1] - w.ZakresCAD[0]) / 2,
                 (w.ZakresCAD[3] - w.ZakresCAD[2]) / 2);
  if (przerysuj_) przerysuj_();
}

void TFormCAD::Obroc() {
  const std::vector<TLiniaCAD> linie = ObroconeLinieCAD(LiniePliku(e_), WartoscDialogCad(e_, EditKat));
  if (linie.empty()) return;
  if (!ZapisUdany(e_, e_.Pliki().CAD, e_.Pliki().CAD.ZapiszWszystkie(linie))) return;
  zakres_ = ZakresLiniiCAD(linie);
  Dopasuj();
  PokazZakres();
}

void TFormCAD::UstawPrzesun() {
  const bool jest = std::fabs(WartoscDialogCad(e_, EditX)) > 0.001 || std::fabs(WartoscDialogCad(e_, EditY)) > 0.001 ||
                    std::fabs(WartoscDialogCad(e_, EditZ)) > 0.001;
  SpeedButtonPrzesun.SetEnabled(jest);
}

void TFormCAD::ZapiszPrzesuniecie(ui::Edit& pole) {
  const double v = WartoscDialogCad(e_, pole);
  pole.SetText(MetryDialogCad(e_, v));
  TNaglowekZadania& h = e_.Naglowek();
  if (&pole == &EditX) h.PoleXCAD = static_cast<float>(v);
  else if (&pole == &EditY) h.PoleYCAD = static_cast<float>(v);
  else h.GlebokoscPlaszczyzny = static_cast<float>(v);
  UstawPrzesun();
}

// The drawing moved in its own plane by the two boxes of the working
// plane, in the drawing's units (the unit applies at OK).
void TFormCAD::Przesun() {
  const int rzut = e_.Naglowek().RzutPlaski;
  const double a = rzut == 1 ? WartoscDialogCad(e_, EditY) : WartoscDialogCad(e_, EditX);
  const double b = rzut == 3 ? WartoscDialogCad(e_, EditY) : WartoscDialogCad(e_, EditZ);
  const double f = Mnoznik();
  const std::vector<TLiniaCAD> linie = PrzesunieteLinieCAD(LiniePliku(e_), a / f, b / f);
  if (linie.empty()) return;
  if (!ZapisUdany(e_, e_.Pliki().CAD, e_.Pliki().CAD.ZapiszWszystkie(linie))) return;
  StanWidoku& w = e_.Widok;
  const auto zakres = w.ZakresCAD;
  if (!CzytajPodkladCAD(e_)) return;
  w.ZakresCAD = zakres;
  DopasujRysunek(e_, w.SrodekXc, w.SrodekYc, w.SrodekDu, w.SrodekDv);
  if (przerysuj_) przerysuj_();
}

void TFormCAD::InnyPodklad() {
  SpeedButtonAnuluj.SetVisible(true);
  UsunPodkladZPamieci(e_);
  if (przerysuj_) przerysuj_();
  OpenDialog.InitialDir = std::filesystem::current_path().string();
  if (!OpenDialog.Execute()) return;
  ZakresPodkladu z;
  if (!CzytajPlikDXF(e_, OpenDialog.FileName, false, z)) return;
  if (!e_.Pliki().CAD.Istnieje()) return;
  plik_ = OpenDialog.FileName;
  e_.Widok.PlikPodkladu = plik_;
  SetCaption("Podkład CAD (" + std::filesystem::path(plik_).filename().string() + ")");
  zakres_ = z;
  Dopasuj();
  PokazZakres();
}

void TFormCAD::Popraw() {
  ZakresPodkladu z;
  if (!CzytajPlikDXF(e_, plik_, true, z)) return;
  zakres_ = z;
  Dopasuj();
  PokazZakres();
}

// OK: the lines placed (moved to start at 0 and multiplied by the unit),
// the underlay's plane and points, the pick radius and the working level
// taken; the nodes of the working plane alone are shown.
void TFormCAD::Przyjmij() {
  TNaglowekZadania& h = e_.Naglowek();
  const double f = Mnoznik();
  std::vector<TLiniaCAD> linie = LiniePliku(e_);
  const ZakresPodkladu z = ZakresLiniiCAD(linie);
  linie = PrzeskalowaneLinieCAD(linie, z, f);
  if (!linie.empty() && !ZapisUdany(e_, e_.Pliki().CAD, e_.Pliki().CAD.ZapiszWszystkie(linie))) return;
  StanWidoku& w = e_.Widok;
  zakres_ = ZakresLiniiCAD(linie);
  w.ZakresCAD = {zakres_.xmin, zakres_.xmax, zakres_.ymin, zakres_.ymax};
  if (h.PlaszczyznaCAD == 0) h.PlaszczyznaCAD = h.RzutPlaski;
  w.PunktyCAD = PunktyLiniiCAD(linie, h.PlaszczyznaCAD);
  h.PromienCAD = static_cast<float>(WartoscDialogCad(e_, EditR));
  const int rzut = h.RzutPlaski;
  const double poziom = rzut == 1 ? WartoscDialogCad(e_, EditX) : rzut == 2 ? WartoscDialogCad(e_, EditY) : WartoscDialogCad(e_, EditZ);
  h.GlebokoscPlaszczyzny = static_cast<float>(poziom);
  // The nodes of the working plane alone: a plane fragment.
  if (e_.LiczbaWezlow() > 0 && rzut >= 1 && rzut <= 3) {
    e_.WidoczneWezly.assign(e_.WspolrzedneWezlow.size(), 0);
    for (std::size_t i = 0; i < e_.WspolrzedneWezlow.size(); ++i) {
      const TWezel& p = e_.WspolrzedneWezlow[i];
      const double c = rzut == 1 ? p.x : rzut == 2 ? p.y : p.z;
      e_.WidoczneWezly[i] = std::fabs(c - poziom) <= 0.01 ? 1 : 0;
    }
    e_.Edycja.StanFragmentu = 3;
  }
  SetModalResult(ui::mrOk);
}

namespace {

// A frame with nodes: the shift rows shown.
const ui::FormRegistration kRejestracjaCAD{"Tobrin6", "TFormCAD", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    e.Naglowek().LiczbaWezlow = 4;
    return std::make_unique<TFormCAD>(e, "/tmp/rzut parteru.dxf", nullptr);
  });
}};

}  // namespace

}  // namespace qd6::edytor
