// Commands of the editor's main window: drawing, views, the calculate,
// results and save-copy commands, keys, the wheel and closing.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>

#include "komunikaty/komunikat.h"
#include "editor/okno/dopasowanie_widoku.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/uklady_okna.h"
#include "editor/edycja/fragmenty.h"
#include "editor/okno/edycja/fragmenty_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/okno/nowy/zmiana_jednostek.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/odleglosci.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/wymiary.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/okno_brzegu.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/okno/wydruk_szkicu.h"
#include "editor/okno/zamykanie.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/porady.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "ui/aplikacja.h"
#include "common/plik_tekstowy.h"
#include "editor/obciazenia/sily_z_tekstu.h"
#include "editor/zestaw_okien/miejsce_dialogu.h"
#include "ui/dialogi.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* kClosePolecenia = "SOFTWARE\\QD6\\Setup\\CLOSE";

bool FlagaPolecenia(const std::string& nazwa) {
  bool w = false;
  return CzytajFlageRejestru(kClosePolecenia, nazwa, w) && w;
}

std::string FolderPliku(const std::string& sciezka) {
  const std::string& s = sciezka;
  const auto k = s.find_last_of('/');
  return k == std::string::npos ? std::string() : s.substr(0, k == 0 ? 1 : k);
}

std::string NazwaPliku(const std::string& sciezka) {
  const std::string& s = sciezka;
  const auto k = s.find_last_of('/');
  return k == std::string::npos ? s : s.substr(k + 1);
}

}  // namespace

// ----------------------------------------------------------------- drawing

void TFormDane::NaMiejsceDialogu(ui::Form& d) const { NaMiejscu(d, PozycjaOkna); }

int TFormDane::PokazDialog(ui::Form& d) { return PokazWMiejscu(d, PozycjaOkna); }

void TFormDane::Przerysuj() {
  // A painter that redraws from within the paint gets the model's picture
  // alone; the chain it runs in draws the rest.
  if (wPrzerysowaniu_) return RysujModelNaSzkicu();
  wPrzerysowaniu_ = true;
  PaintBoxSzkic.Paint();
  wPrzerysowaniu_ = false;
}

void TFormDane::RysujModelNaSzkicu() {
  StanRysunku& r = e_.Rysunek;
  r.Skurczone = Skurczone.Checked();
  r.PokazIkonyPodpor = PokazIkonyPodpor.Checked();
  r.NumeryWezlow = NumeryWezlowPok.Checked();
  r.NumeryPretow = NumeryBelekPok.Checked();
  r.NumeryPlaskich = NumeryPlaskichPok.Checked();
  r.IkonyWezlow = PokazWezly.Checked();
  r.PokazBrzegi = PokazBrzegi.Checked();
  r.PokazOczka = PokazOczka.Checked();
  r.ZarysDruciany = Druciany.Checked();
  r.PokazOsie = PokazOsie.Checked();
  r.Gabaryty = Gabaryty.Checked();
  r.OsObrotuRolka = {SpeedButtonXX.Down(), SpeedButtonYY.Down(), SpeedButtonZZ.Down()};
  r.CelRysunku = 0;
  r.OpisWyboru = TekstPolecenia;
  RysujSzkicModelu(e_, &PaintBoxSzkic, PaintBoxSzkic.Canvas(), PaintBoxSzkic.Width(), PaintBoxSzkic.Height());
  if (EdycjaGeometrii && EdycjaGeometrii->Uklady) EdycjaGeometrii->Uklady->RysujOdczytyUkladow(PaintBoxSzkic.Canvas());
  RysujOdczytyMas(PaintBoxSzkic.Canvas());
  // The repaint took the cross-hair of a running pick away: it comes back.
  if (TrybWyboru) RysujKrzyzMyszy();
  // The load buttons follow what the open case holds.
  if (PrzyciskiObciazen && PanelObc.Visible() && e_.AktualnySchemat > 0)
    PrzyciskiObciazen->PokazPrzyciski();
}

void TFormDane::PaintBoxSzkicPaint() {
  RysujModelNaSzkicu();
  // A start given up closes the window at its first paint, not at a
  // command's redraw.
  if (PrzerwanyStart && !wPrzerysowaniu_) Close();
}

void TFormDane::NapisNaSzkicu(const std::string& tekst, ui::Color kolor, int y) {
  PiszNaSzkicu(e_, PaintBoxSzkic.Canvas(), PaintBoxSzkic.Width(), kolor, tekst, y);
}

// -------------------------------------------------------- task commands

void TFormDane::LabelObliczClick() { SprawdzIUruchomSolver(e_); }

void TFormDane::LabelWynikiClick() {
  bool zamknij = false;
  UruchomWyniki(e_, zamknij);
  if (zamknij) Close();
}

void TFormDane::StatykaClick() { UruchomProgramWynikow(e_, "PRS"); }
void TFormDane::DynamikaClick() { UruchomProgramWynikow(e_, "PRD"); }

// The dynamic results are dropped on the user's word; the static ones stay.
void TFormDane::UsunDynamikaClick() {
  if (!KomunikatEdytora(e_, KomunikatPytanie, "Usunąć wyniki obliczeń dynamicznych?", "", "Tak", "Nie")) return;
  std::error_code ec;
  std::filesystem::remove(e_.zadanie.Sciezka("PRD"), ec);
}

void TFormDane::SpeedButtonRatujClick() {
  if (KomunikatEdytora(e_, KomunikatPytanie, "Usunąć bieżący model i", "zastąpić postacią zapasową?", "Tak",
                            "Nie")) {
    OdzyskajAutozapis(e_);
    OdswiezSzkic(e_);
    Przerysuj();
  }
}

void TFormDane::ZapiszSzkicClick() { RysujObrazZadania(e_, false); }

void TFormDane::OprogramieClick() {
  e_.OknoKomunikatow.PokazujInformacje = false;
  KomunikatEdytora(e_, KomunikatInformacja, "Wersja 6." + std::to_string(24) + " z: " + "2024-02-15", "", "OK",
                        "");
}

void TFormDane::ZapiszJakoClick() {
  TNaglowekZadania& h = e_.Naglowek();
  // 1.
  if (!platform::FileExists(e_.zadanie.Sciezka("BMP"))) RysujObrazZadania(e_, false);
  // 2.
  Sufler(e_, "Zapisz jako");
  // 3.
  if (h.ZarysowanaPlyta &&
      !KomunikatEdytora(e_, KomunikatPytanie, "W zadaniu zostaną usunięte obciążenia", "Kontynuować?", "Tak",
                             "Nie"))
    return;
  // 4, 5.
  KoniecTrybuEdycji(false, false);
  const std::string baza = e_.zadanie.Nazwa;
  const std::string folder = FolderZadania.empty() ? platform::GetCurrentFolder() : FolderZadania;
  // 6. The picture-save dialog proposes the name.
  ui::SavePictureDialog dialog(this, "SavePictureDialog");
  dialog.Filter = "Szkice zadan|*.bmp";
  dialog.InitialDir = folder;
  dialog.FileName = baza == NazwaBezNazwy ? std::string() : baza + "_0";
  const bool wybrany = dialog.Execute();
  if (wybrany) {
    // 7. The new name.
    std::string nowa = NazwaPliku(dialog.FileName);
    const auto bmp = nowa.find(".BMP");
    if (bmp != std::string::npos) nowa.resize(bmp);
    for (char& c : nowa)
      if (c == ' ' || c == '.' || c == ',') c = '_';
    // 8. The target folder.
    std::string cel = FolderPliku(dialog.FileName);
    if (cel.empty()) cel = folder;
    cel += "/";
    if (nowa.empty() || platform::FileExists(cel + nowa + ".OGL")) {
      KomunikatEdytora(e_, KomunikatUwaga, "Takie zadanie już jest", "Podaj inną nazwę", "OK", "");
      KoniecTrybuEdycji(true, true);
      return;
    }
    // 9, 10. Every file of the task, byte for byte.
    ui::Screen().SetCursor(ui::crHourGlass);
    static_cast<void>(platform::SetCurrentFolder(folder));  // the copy names its folders in full
    KopiujPlikiZadania(folder, baza, cel, nowa);
    // 11. The untitled task takes the new name.
    if (baza == NazwaBezNazwy) {
      for (const std::string& p : PlikiZadaniaWFolderze(folder, baza)) static_cast<void>(platform::RemoveFile(folder + "/" + p));  // clean-up: best effort
      NazwaZadania = nowa;
      e_.zadanie.Nazwa = nowa;
    }
    // 12, 13. A read-only copy, or a copy without loads.
    Zadanie kopia;
    PrzypiszPlikiZadania(kopia, cel, nowa);
    TNaglowekZadania hk{};
    if (TylkoDoOdczytu.Checked()) {
      if (CzytajNaglowekZadania(kopia.Pliki.OGL, hk) == StanPliku::Ok) {
        hk.ZarysowanaPlyta = 1;
        UstawRodzajObliczen(hk, RodzajObliczenZadania::OdksztalceniaPlastyczne);
        static_cast<void>(ZapisUdany(e_, kopia.Pliki.OGL, qd6::ZapiszNaglowekZadania(kopia.Pliki.OGL, hk)));  // its message is shown
      }
    } else if (h.ZarysowanaPlyta) {
      if (CzytajNaglowekZadania(kopia.Pliki.OGL, hk) == StanPliku::Ok) {
        hk.ZarysowanaPlyta = 0;
        UstawRodzajObliczen(hk, RodzajObliczenZadania::StatykaLiniowa);
        hk.LiczbaSchematow = 0;
        hk.LiczbaWariantowDodanych = 0;
        static_cast<void>(ZapisUdany(e_, kopia.Pliki.OGL, qd6::ZapiszNaglowekZadania(kopia.Pliki.OGL, hk)));  // its message is shown
      }
      UsunPlikiObciazen(kopia);
    }
    // 15. Open the copy in a new editor.
    if (ZapiszIOtworz) {
      static_cast<void>(ZapiszTekstRejestru("SOFTWARE\\QD6\\Setup\\MAIN", "Ostatnie", dialog.FileName));  // a setting: a failed write keeps the stored one
      platform::Shell::execute(FolderProgramu + "/Tobrin6", {dialog.FileName}, cel);
      ui::Screen().SetCursor(ui::crDefault);
      KoniecProgramu = true;
      ui::App().Terminate();
      return;
    }
  }
  // 16.
  KoniecTrybuEdycji(true, true);
  ui::Screen().SetCursor(ui::crDefault);
}

// --------------------------------------------------------- buttons, menus

void TFormDane::SpeedButtonMenuClick() {
  const TypModeluZadania typ = e_.TypModelu();
  if (typ <= TypModeluZadania::Rama3D)
    KluczRodziny = "SOFTWARE\\QD6\\Setup\\BEAM";
  else if (typ == TypModeluZadania::Plyta)
    KluczRodziny = "SOFTWARE\\QD6\\Setup\\PLATE";
  else if (typ <= TypModeluZadania::Tarcza)
    KluczRodziny = "SOFTWARE\\QD6\\Setup\\PLANE";
  static_cast<void>(ZapiszFlageRejestru(KluczRodziny, "Menu", SpeedButtonMenu.Down()));  // a setting: a failed write keeps the stored one
  UstawZakresOpcji();
}

void TFormDane::LabelOgolneClick() {
  const TNaglowekZadania& h = e_.Naglowek();
  if (ListaWyboru) ListaWyboru->Ukryj();
  Sufler(e_, "Ogólne");
  const bool M = SpeedButtonMenu.Down();
  ZapiszIotworz.SetVisible(M);
  ZmienModelItem.SetVisible(M && (h.LiczbaPretow > 0 || h.LiczbaPlaskich > 0) && !TylkoDoOdczytu.Checked() &&
                            TypModelu(h) != TypModeluZadania::BelkaProsta);
  TylkoDoOdczytu.SetVisible(M && RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa);
  UstawMenuOgolne();
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuOgolne.Popup(p.X, p.Y);
}

void TFormDane::LabelPokazClick() {
  if (Wymiary) Wymiary->UstawMenu();
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuPokaz.Popup(p.X, p.Y);
}

void TFormDane::LabelOsieClick() {
  const TNaglowekZadania& h = e_.Naglowek();
  Sufler(e_, "Osie");
  const TypModeluZadania typ = TypModelu(h);
  RzutnaXZ.SetVisible(typ != TypModeluZadania::BelkaProsta);
  RzutnaYZ.SetVisible(typ != TypModeluZadania::BelkaProsta);
  ObrotOsi.SetVisible(typ != TypModeluZadania::BelkaProsta);
  RzutIJK.SetVisible(typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka);
  ObrotOsi.SetChecked(h.RzutAksonometryczny == 0 && h.RzutPlaski == 0);
  for (ui::MenuItem* m : {&PionowaX, &PionowaY, &PionowaZ, &RzutnaXY, &RzutnaXZ, &RzutnaYZ}) m->SetChecked(false);
  if (h.RzutAksonometryczny >= 1 && h.RzutAksonometryczny <= 3)
    (h.RzutAksonometryczny == 1 ? PionowaX : h.RzutAksonometryczny == 2 ? PionowaY : PionowaZ).SetChecked(true);
  if (h.RzutPlaski >= 1 && h.RzutPlaski <= 3)
    (h.RzutPlaski == 1 ? RzutnaYZ : h.RzutPlaski == 2 ? RzutnaXZ : RzutnaXY).SetChecked(true);
  const bool przestrzenny =
      typ == TypModeluZadania::Krata3D || typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka;
  WokolX.SetVisible(przestrzenny);
  WokolY.SetVisible(przestrzenny || (PionowaY.Checked() &&
                                     (typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::BelkaProsta ||
                                      typ == TypModeluZadania::RamaPlaska || typ == TypModeluZadania::OsiowaSymetria ||
                                      typ == TypModeluZadania::Tarcza)));
  WokolZ.SetVisible(przestrzenny ||
                    (PionowaZ.Checked() && (typ == TypModeluZadania::Ruszt || typ == TypModeluZadania::Plyta)));
  PozycjaMenuOsi = ui::Mouse().CursorPos();
  PopupMenuOsie.Popup(PozycjaMenuOsi.X, PozycjaMenuOsi.Y);
}

void TFormDane::OdswiezPoZmianieWidoku() {
  UstawWidocznoscWezlow(e_);
  DopasujZPowiekszeniem(e_);
  Przerysuj();
}

void TFormDane::PionowaClick(int os) {
  for (ui::SpeedButton* b : {&SpeedButtonXX, &SpeedButtonYY, &SpeedButtonZZ}) {
    b->SetDown(false);
    b->GetFont().Color = ui::clBlue;
  }
  // The view no longer fits the underlay alone.
  if (PodkladCAD) PodkladCAD->Zaznacz(e_.Widok.PokazCAD, false);
  UstawKierunekWidoku(e_, true, os);
  ObliczRzutyWszystkichWezlow(e_);
  OdswiezPoZmianieWidoku();
}

void TFormDane::RzutClick(int kod) {
  if (Wymiary) Wymiary->WymiaryModelu.SetChecked(false);
  UstawKierunekWidoku(e_, false, kod);
  ObliczZakresWezlow(e_);
  OdswiezPoZmianieWidoku();
}

void TFormDane::WokolClick(int os) {
  TNaglowekZadania& h = e_.Naglowek();
  const std::uint8_t rp = h.RzutPlaski, ra = h.RzutAksonometryczny;
  ObrocWidok(e_, os, 90);
  h.RzutPlaski = rp;
  h.RzutAksonometryczny = ra;
  Przerysuj();
  ZapiszNaglowekZadania(e_);
  // The next quarter turn is one choice away.
  PopupMenuOsie.Popup(PozycjaMenuOsi.X, PozycjaMenuOsi.Y);
}

void TFormDane::PrzywrocPelnyWidok() {
  if (TrybPowiekszaniaKlikiem) ZakonczPowiekszanieKlikiem();
  SpeedButtonZakoncz.SetVisible(false);
  ZerujPowiekszenie(e_);
  Przerysuj();
  SpeedButtonZoom.SetCaption("Powiększ");
  SpeedButtonZoom.GetFont().Color = ui::clBlue;
  if (StatusBar1.Panels.size() > 6) StatusBar1.Panels[6].Text = "1 : 1";
}

void TFormDane::RozpocznijPowiekszanieOknem() {
  TrybWyboru = true;
  TrybPowiekszaniaOknem = true;
  TekstPolecenia = "Powiększanie oknem";
  KoniecTrybuEdycji(false, false);
  SpeedButtonZakoncz.SetVisible(true);
}

void TFormDane::NumeryWezlowPokClick() {
  Sufler(e_, "Pokaż/Numery węzłów");
  NumeryWezlowPok.SetChecked(!NumeryWezlowPok.Checked());
  if (!Druciany.Checked()) Druciany.SetChecked(true);
  Przerysuj();
}

void TFormDane::NumeryBelekPokClick() {
  Sufler(e_, "Pokaż/Numery elementów");
  NumeryBelekPok.SetChecked(!NumeryBelekPok.Checked());
  if (!Druciany.Checked()) Druciany.SetChecked(true);
  Przerysuj();
}

void TFormDane::CzcionkaPlusClick() {
  CzcionkaOdczytow = std::min(CzcionkaOdczytow + 1, 14);
  e_.Rysunek.IndeksCzcionkiOdczytow = CzcionkaOdczytow;
  static_cast<void>(ZapiszTekstRejestru("SOFTWARE\\QD6\\Setup\\VURODA", "Czcionka", std::to_string(CzcionkaOdczytow)));  // a setting: a failed write keeps the stored one
  Przerysuj();
}

void TFormDane::CzcionkaMinusClick() {
  CzcionkaOdczytow = std::max(CzcionkaOdczytow - 1, 1);
  e_.Rysunek.IndeksCzcionkiOdczytow = CzcionkaOdczytow;
  static_cast<void>(ZapiszTekstRejestru("SOFTWARE\\QD6\\Setup\\VURODA", "Czcionka", std::to_string(CzcionkaOdczytow)));  // a setting: a failed write keeps the stored one
  Przerysuj();
}

void TFormDane::SkurczoneClick() {
  Sufler(e_, "Pokaż/Skurczone");
  Skurczone.SetChecked(!Skurczone.Checked());
  Przerysuj();
}

void TFormDane::PokazBrzegiClick() { PrzelaczBrzegi(); }

// "[B] Pokaż brzegi" flipped: the edges found anew and drawn over the sketch,
// or the whole sketch drawn again without them.
void TFormDane::PrzelaczBrzegi() {
  StanRysunku& r = e_.Rysunek;
  r.BrzegiPlaskich.clear();
  r.NarozaPlaskich.clear();
  if (PokazBrzegi.Checked()) {
    PokazBrzegi.SetChecked(false);
    Przerysuj();
  } else {
    PokazBrzegi.SetChecked(true);
    ObliczRzutModelu(e_);
    RysujBrzegi(e_, PaintBoxSzkic.Canvas(), PaintBoxSzkic.Width(), PaintBoxSzkic.Height());
  }
  e_.Naglowek().PokazBrzegi = PokazBrzegi.Checked() ? 1 : 0;
  ZapiszNaglowekZadania(e_);
}

void TFormDane::PokazOczkaClick() {
  PokazOczka.SetChecked(!PokazOczka.Checked());
  // A wire outline without the mesh and without the edges would lose the
  // plane elements altogether: the edges come on.
  if (Druciany.Checked() && !PokazBrzegi.Checked() && !PokazOczka.Checked()) PokazBrzegi.SetChecked(true);
  Przerysuj();
}

TFormOpis::TFormOpis() : Form("TFormOpis") {
  SetCaption("Słowny opis zadania");
  SetBorderStyle(ui::bsDialog);
  Label1.SetCaption("Temat:");
  SpeedButton1.SetCaption("Z");
  SpeedButton1.SetVisible(false);
  SpeedButton1.OnClick = [this](ui::Component*) { EditOpis.SetText(""); };
  EditOpis.OnChange = [this](ui::Component*) { SpeedButton1.SetVisible(!EditOpis.Text().empty()); };
  // The focus to OK when the settings ask for it, else to the description.
  OnActivate = [this, raz = false](ui::Component*) mutable {
    if (raz) return;
    raz = true;
    PierwszyFokus(ButtonOk, EditOpis);
  };
  ButtonOk.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszeOK) KlawiszeOK(k);
  };
  ButtonOk.SetKind(ui::bkOK);
  ButtonOk.SetDefault(true);
  ButtonOk.SetHint("Akceptacja nowego opisu");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez zapamiętania opisu");
  SpeedButtonAnuluj.SetModalResult(ui::mrCancel);
  SpeedButtonAnuluj.SetCancel(true);
  LabelNazwa.SetCaption("Nazwa");
  LabelPliku.SetCaption("pliku");
  EditSkala.SetText("1,0");
  SpeedButtonZapisz.SetCaption("Zapisz do pliku");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelNazwa, &LabelPliku, &EditSchemat, &LabelSkala,
                                                             &EditSkala, &SpeedButtonZapisz, &LabelEnter})
    c->SetVisible(false);
  // The file row gives its room up until the dialog writes a file; the
  // Enter prompt keeps its place beside the buttons.
  const auto zapis = [](ui::Control& c) { return ui::Item(&c).Collapse(); };
  ui::Describe(*this, {&Label1, ui::Row{ui::Item(&EditOpis).Chars(64).Fill(), &SpeedButton1},
                       ui::Row{ui::Column{zapis(LabelNazwa), zapis(LabelPliku)}.Gap(0), zapis(EditSchemat).Chars(16),
                               zapis(LabelSkala), zapis(EditSkala).Chars(8), zapis(SpeedButtonZapisz)},
                       ui::Buttons{&LabelEnter, ui::Stretch(), &ButtonOk, &SpeedButtonAnuluj}});
  SaveDialog.Filter = "Pliki tekstowe|*.TXT";
  SetColor(KolorTlaOkien());
}

void TFormOpis::PokazZapisDoPliku(Edytor& e) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelNazwa, &LabelPliku, &EditSchemat, &LabelSkala,
                                                             &EditSkala, &SpeedButtonZapisz})
    c->SetVisible(true);
  EditSchemat.SetText("Schemat_" + std::to_string(e.AktualnySchemat));
  EditSkala.SetText(e.Liczby.KropkaDziesietna ? "1.0" : "1,0");
  SpeedButtonZapisz.OnClick = [this, &e](ui::Component*) { ZapiszDoPliku(e); };
  // Enter in the description or the name writes the file; in the scale
  // (a signed number) it ends the typing and writes it too. That is an
  // action of its own: a field left or OK clicked writes no file (OK takes
  // the description as it stands).
  for (ui::Edit* p : {&EditOpis, &EditSchemat, &EditSkala}) p->EndsInputOnExit = false;
  for (ui::Edit* p : {&EditOpis, &EditSchemat})
    p->OnKeyPress = [this, &e](ui::Component*, ui::KeyChar& k) {
      if (k != '\r') return;
      k = 0;
      ZapiszDoPliku(e);
    };
  EditSkala.OnKeyPress = [this, &e](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      ZapiszDoPliku(e);
      return;
    }
    FiltrujZnakLiczby(false, true, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
}

void TFormOpis::ZapiszDoPliku(Edytor& e) {
  // 1. The scale.
  const double skala = TekstNaLiczbe(e.Liczby, EditSkala.Text());
  if (skala == 0) {
    KomunikatEdytora(e, KomunikatUwaga, "Bez jaj!!", "", "OK", "");
    EditSkala.SetText(e.Liczby.KropkaDziesietna ? "1.0" : "1,0");
    EditSkala.SetFocus();
    return;
  }
  // 2. The base name, up to its first point.
  std::string baza = EditSchemat.Text();
  if (const std::size_t k = baza.find('.'); k != std::string::npos) baza.resize(k);
  if (baza.empty()) {
    SetModalResult(ui::mrOk);
    return;
  }
  // 3. The forces at the nodes; 4. the file asked for.
  const std::vector<std::string> linie = obciazenia::LinieObciazenWezlowych(e, EditOpis.Text(), skala, EditSkala.Text());
  const std::string folder = platform::GetCurrentFolder();
  SaveDialog.InitialDir = folder;
  SaveDialog.FileName = baza + ".TXT";
  if (!SaveDialog.Execute()) {
    static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
    SetModalResult(ui::mrOk);
    return;
  }
  // 5. An existing file only after the question.
  if (std::filesystem::exists(SaveDialog.FileName) &&
      !KomunikatEdytora(e, KomunikatPytanie, "Plik istnieje", "Zmienić jego zawartość?", "Tak", "Nie")) {
    static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
    return;
  }
  // 6. The name with one ".TXT" at its end.
  std::string plik = SaveDialog.FileName;
  if (const std::size_t k = plik.find(".TXT"); k != std::string::npos) plik.erase(k, 4);
  plik += ".TXT";
  if (!ZapiszPlikTekstowy(plik, linie))
    KomunikatEdytora(e, KomunikatBlad, "Błąd zapisu pliku", std::filesystem::path(plik).filename().string(), "OK", "");
  else
    KomunikatEdytora(e, KomunikatInformacja, "Obciążenia zapisane do pliku:", plik, "OK", "");
  static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
  SetModalResult(ui::mrOk);
}

void TFormDane::OpisZadania1Click() {
  TNaglowekZadania& h = e_.Naglowek();
  KoniecTrybuEdycji(false, false);
  {
    TFormOpis d;
    d.KlawiszeOK = [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
    d.EditOpis.SetText(h.Temat.Tekst());
    NaMiejsceDialogu(d);
    if (d.ShowModal() == ui::mrOk) {
      UstawTemat(d.EditOpis.Text());
      RysujObrazZadania(e_, true);
    }
    PozycjaOkna = {d.Left(), d.Top()};
  }
  KoniecTrybuEdycji(true, true);
}

std::string TFormDane::UstawTemat(const std::string& tekst) {
  // At most 80 characters.
  std::string t = tekst;
  std::size_t znaki = 0, i = 0;
  for (; i < t.size(); ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80 && znaki++ == 80) break;
  t.resize(i);
  e_.Naglowek().Temat.Ustaw(t);
  ZapiszNaglowekZadania(e_);
  const std::string tytul = Caption();
  const auto p = tytul.find("Temat:");
  if (p != std::string::npos) SetCaption(tytul.substr(0, p + 7) + t);
  return t;
}

bool TFormDane::PokazUkryjElementy(bool prety) {
  bool bv = false, pv = false;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e_.ElementyPretowe.size()) && !bv; ++n) bv = PretWidoczny(e_, n);
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e_.ElementyPlaskie.size()) && !pv; ++n)
    pv = ElementPlaskiWidoczny(e_, n);
  if (prety && bv) {
    if (pv) TylkoBelkiClick();
    return true;
  }
  if (!pv) return false;
  if (bv) TylkoPlytyClick();
  return true;
}

void TFormDane::TylkoBelkiClick() {
  TylkoBelki.SetChecked(true);
  TylkoPlyty.SetChecked(false);
  e_.Rysunek.TylkoBelki = e_.TypModelu() == TypModeluZadania::Powloka;
  e_.Rysunek.TylkoPlyty = false;
  UstawZakresOpcji();
  Przerysuj();
}

void TFormDane::TylkoPlytyClick() {
  TylkoPlyty.SetChecked(true);
  TylkoBelki.SetChecked(false);
  e_.Rysunek.TylkoPlyty = e_.TypModelu() == TypModeluZadania::Powloka;
  e_.Rysunek.TylkoBelki = false;
  UstawZakresOpcji();
  Przerysuj();
}

// ------------------------------------------------------------------ closing

void TFormDane::ButtonZamknijClick() {
  ZapisanyPrzyZamknieciu = false;
  TNaglowekZadania& h = e_.Naglowek();
  const int y13 = PaintBoxSzkic.Height() / 3, y12 = PaintBoxSzkic.Height() / 2;
  // 1.
  if (FlagaPolecenia("Zamknij") &&
      !KomunikatEdytora(e_, KomunikatPytanie, "Zamknąć moduł DANE?", "", "Tak", "Nie"))
    return;
  // 2. Copy and archive of a linear task.
  if (RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa) {
    if (FlagaPolecenia("Kopia") && KomunikatEdytora(e_, KomunikatPytanie, "Zapisać kopię?", "", "Tak", "Nie")) {
      ZapiszKopieZadania(e_);
      NapisNaSzkicu("Zapisanie danych o modelu", e_.Rysunek.KolorCzerwony, y13);
    } else {
      NapisNaSzkicu("Zapisanie danych o modelu", e_.Rysunek.KolorCzerwony, y12);
    }
    if (FlagaPolecenia("Archiw") && !ZamknijZadanie(e_)) {
      Przerysuj();
      return;
    }
  }
  // 3.
  ZapiszSzkicClick();
  ZapiszGrupy(e_);
  // 4.
  ui::Screen().SetCursor(ui::crHourGlass);
  // 5.
  const std::array<std::int32_t, 4> teraz = {h.LiczbaWezlow, h.LiczbaPretow, h.LiczbaPlaskich,
                                             h.LiczbaPodpor + h.LiczbaOpisowPodpor};
  if (teraz != LicznikiStartowe) RysujObrazZadania(e_, true);
  // 6, 7.
  UsunAutozapis(e_);
  if (!platform::FileExists(e_.zadanie.Sciezka("BMP"))) RysujObrazZadania(e_, true);
  // 8. Model files still only in memory.
  if (h.LiczbaWezlow > 0 && h.ModelZmieniony) {
    std::string blad;
    if (h.LiczbaPretow > 0) blad = ZapiszPrety(e_);
    if (h.LiczbaPlaskich > 0 && blad.empty()) blad = ZapiszPlaskie(e_);
    if (h.LiczbaPodpor > 0) PrzepiszPodpory(e_);
    if (blad.empty()) blad = ZapiszWezly(e_);
    if (!blad.empty())
      KomunikatEdytora(e_, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
    ZapiszNaglowekZadania(e_);
    if (e_.zadanie.Nazwa.find(NazwaBezNazwy) != std::string::npos) ZapiszJakoClick();
  }
  // 9.
  UsunKrokiCofania(e_);
  if (e_.Pliki().OGL.Istnieje() || h.LiczbaWezlow > 0) ZapiszNaglowekZadania(e_);
  ui::Screen().SetCursor(ui::crDefault);
  ZapisanyPrzyZamknieciu = true;
  // 10.
  if (ZamknijPoZapisie) ZakonczDane();
}

// ------------------------------------------------------------- keys, wheel

// Keys of read-outs, descriptions, symbol sizes and the number display.
TFormDane::SkutekKlawisza TFormDane::KlawiszOpisowIRozmiarow(ui::KeyChar k) {
  switch (k) {
    case '+':
    case '-': {
      if (!e_.Opisy.OdczytyRysunku.empty()) {
        if (k == '+') CzcionkaPlusClick();
        else CzcionkaMinusClick();
        return SkutekKlawisza::BezRysowania;
      }
      // The axis arrows grow while the local axes of bars (alone or with
      // their sections) or the z` of plane elements are drawn; the support
      // symbols otherwise.
      StanRysunku& r = e_.Rysunek;
      const bool osie = UkladyBelek.Checked() || TylkoOsZ.Checked() || (e_.Przekroje.UkladyWspPretow && r.PokazPrz);
      std::int32_t& rozmiar = osie ? r.PowiekszenieOsi : r.PowiekszenieSymboli;
      rozmiar += k == '+' ? 1 : -1;
      r.PowiekszenieSymboli = std::max(r.PowiekszenieSymboli, 1);
      r.PowiekszenieOsi = std::max(r.PowiekszenieOsi, 1);
      return SkutekKlawisza::Rysuj;
    }
    case 'D':
      UstawOdchylkeWyboru(e_);
      return SkutekKlawisza::Rysuj;
    case 'F':
      PokazOknoFormatu(e_);
      return SkutekKlawisza::BezRysowania;
    case 'E':
      OdswiezListeOpisow();
      return SkutekKlawisza::Rysuj;
    case 'L':
    case 12:  // Ctrl+L: the distance read out next gets its middle too
      if (OdczytyOdleglosci) {
        OdczytyOdleglosci->OdleglosciClick();
        OdczytyOdleglosci->ZnacznikOdleglosci = k == 12;
      }
      return SkutekKlawisza::BezRysowania;
    case 'U':
      // The read-out the mouse points at; none under it: nothing goes.
      (void)UsunOdczyt(e_);  // nothing under the mouse is no fault
      return SkutekKlawisza::Rysuj;
    case 5:  // Ctrl+E
      PrzelaczOdczyty();
      return SkutekKlawisza::Rysuj;
    case 'M':
      WartosciClick();
      return SkutekKlawisza::BezRysowania;
    case 6:  // Ctrl+F: decimal point or comma
      KropkaDziesietna = !KropkaDziesietna;
      e_.Liczby.KropkaDziesietna = KropkaDziesietna;
      static_cast<void>(ZapiszFlageRejestru(kClosePolecenia, "Kropka", KropkaDziesietna));  // a setting: a failed write keeps the stored one
      NapisNaSzkicu(KropkaDziesietna ? "  Kropka jako znak dziesiętny   " : " Przecinek jako znak dziesiętny ",
                    e_.Rysunek.KolorFioletowy, PaintBoxSzkic.Height() / 2);
      return SkutekKlawisza::BezRysowania;
    case 9:  // Tab (Ctrl+I)
      ZmienWielkoscIkon();
      return SkutekKlawisza::Rysuj;
    case 13:  // Enter
      PolozenieOpisowObciazen = PolozenieOpisowObciazen >= 3 ? 0 : PolozenieOpisowObciazen + 1;
      return SkutekKlawisza::Rysuj;
    case 18:  // Ctrl+R: the date of the pictures
      PokazOknoOpisuRysunku(e_);
      return SkutekKlawisza::Rysuj;
    default:
      return SkutekKlawisza::Obcy;
  }
}

// Keys of what the sketch shows: edges, underlay, thicknesses, supports,
// numbering, the next load case.
TFormDane::SkutekKlawisza TFormDane::KlawiszPokazu(ui::KeyChar k) {
  TNaglowekZadania& h = e_.Naglowek();
  switch (k) {
    case 'B':
      PokazBrzegiClick();
      return SkutekKlawisza::BezRysowania;
    case 'N':
      PokazOczkaClick();
      return SkutekKlawisza::Rysuj;
    case 21:  // Ctrl+U: the axes of the wall supports
      UkladScianClick();
      return SkutekKlawisza::Rysuj;
    case 14:  // Ctrl+N: the node icons
      PokazWezly.Click();
      return SkutekKlawisza::Rysuj;
    case 'T':
      if (Podpory) Podpory->Podloze.PokazIkonyPodloza.Click();
      return SkutekKlawisza::BezRysowania;
    case 'A':
      // The underlay shown or hidden, while it has lines.
      if (PodkladCAD && !e_.Widok.LinieCAD.empty()) PodkladCAD->PokazCADClick();
      return SkutekKlawisza::BezRysowania;
    case 1:  // Ctrl+A: the underlay's line width
      if (PodkladCAD) PodkladCAD->GrubaLiniaClick();
      return SkutekKlawisza::BezRysowania;
    case 'C':
      if (FragmentPokazany(e_)) Fragmenty->CalyModelFragClick();
      return SkutekKlawisza::Rysuj;
    case 'G':
      // "[G] Pokaż grubości" draws the sketch itself.
      if (PrzekrojeIGrubosci) PrzekrojeIGrubosci->PokazGrub.Click();
      return SkutekKlawisza::BezRysowania;
    case 'J':  // the fragment of element groups
      if (Fragmenty) Fragmenty->FragGrupyElemClick();
      return SkutekKlawisza::BezRysowania;
    case 7:  // Ctrl+G: the thickness display "Kolory", "Słupki", "Brzegi" in turn
      if (PrzekrojeIGrubosci) {
        PrzekrojeOkna& g = *PrzekrojeIGrubosci;
        KrokGrupy({&g.KoloryG, &g.SlupkiG, &g.LinieG});
      }
      return SkutekKlawisza::Rysuj;
    case 20:  // Ctrl+T: the subgrade display "Kolory", "Kreski", "Słupki", "Brzegi" in turn
      if (Podpory) {
        OknoPodloza& p = Podpory->Podloze;
        KrokGrupy({&p.KoloryPod, &p.KreskiPod, &p.SlupkiPod, &p.LiniePod});
      }
      return SkutekKlawisza::Rysuj;
    case 16:  // Ctrl+P: the fragments of supports, columns, walls, then the whole model
      if (Fragmenty) Fragmenty->ZmienFragmentPodpor();
      return SkutekKlawisza::Rysuj;
    case 15:  // Ctrl+O: the fragment of construction axes and levels
      if (Fragmenty) Fragmenty->OsieiPoziomyClick();
      return SkutekKlawisza::BezRysowania;
    case 3:  // Ctrl+C: the hidden part of a fragment in place of the shown
      if (Fragmenty && FragmentPokazany(e_)) Fragmenty->PokazUsunFragClick();
      return SkutekKlawisza::BezRysowania;
    case 4:  // Ctrl+D: the display of pressures, temperatures and shrinkage
      if (ObciazeniaStatyczne) ObciazeniaStatyczne->ZmienSposobPokazuObciazen();
      return SkutekKlawisza::Rysuj;
    case 11:  // Ctrl+K: "Zmień stronę", for a shell with plane elements only
      if (Siatka && TypModelu(h) == TypModeluZadania::Powloka && LiczbaZywychPlaskich(e_) > 0)
        Siatka->ZmianaStrony.Click();
      return SkutekKlawisza::Rysuj;
    case 'I':
      PokazOknoIkon(e_);
      return SkutekKlawisza::Rysuj;
    case 'H':
      PokazSufleraClick();
      return SkutekKlawisza::Rysuj;
    case 'K':
      Druciany.Click();
      return SkutekKlawisza::BezRysowania;
    case 'V':
      KlawiszUkladow(false);
      return SkutekKlawisza::Rysuj;
    case 22:  // Ctrl+V: only the axes across bars and plane elements
      KlawiszUkladow(true);
      return SkutekKlawisza::Rysuj;
    case 'O':
      // The axes are drawn in a flat view only.
      if (!e_.Pliki().OSP.Istnieje()) return SkutekKlawisza::BezRysowania;
      if (h.RzutPlaski != 0)
        PokazOsieClick();
      else
        NapisNaSzkicu("Pokaż model w rzucie", e_.Rysunek.KolorFioletowy, PaintBoxSzkic.Height() / 2);
      return SkutekKlawisza::BezRysowania;
    case 'P':
      PokazIkonyPodporClick();
      return SkutekKlawisza::BezRysowania;
    case 23:  // Ctrl+W: "Kolejne obciążenie  ("
      KolejnySchemat(*this, e_);
      return SkutekKlawisza::Rysuj;
    case 'W':
      // The next case, when its arrows are shown.
      if (PrzyciskiObciazen && PanelObc.Visible() && PrzyciskiObciazen->UpDownNrObc.Visible())
        PrzyciskiObciazen->KrokNumeru(true);
      return SkutekKlawisza::BezRysowania;
    case 'S':
      // Plates, and a capital S in a task with a column or wall support
      // type, show the outline of walls and columns; a small s, or no such
      // type, the shrunk elements.
      if (ZarysScianISlupowKlawiszem()) UruchomPozycje("PokazZarysSlupow");
      else SkurczoneClick();
      return SkutekKlawisza::BezRysowania;
    case 'Y':
      NumeryWezlowPokClick();
      return SkutekKlawisza::Rysuj;
    case 2:  // Ctrl+B: the beams of a plate; the corners of a shell's mesh
      if (TypModelu(h) == TypModeluZadania::Plyta) UruchomPozycje("BelkiPokaz");
      if (TypModelu(h) == TypModeluZadania::Powloka) {
        KoniecTrybuEdycji(false, false);
        if (PokazOknoBrzegu(e_, PozycjaOkna, [this](ui::KeyChar& z) { ButtonZamknijKeyPress(z); })) {
          // The edges found anew are drawn once; "[B]" shows them again.
          Przerysuj();
          PokazBrzegi.SetChecked(false);
        }
        KoniecTrybuEdycji(true, true);
      }
      return SkutekKlawisza::BezRysowania;
    case 25:  // Ctrl+Y
      if (h.LiczbaPretow > 0) NumeryBelekPokClick();
      if (h.LiczbaPlaskich > 0) {
        NumeryPlaskichPok.SetChecked(!NumeryPlaskichPok.Checked());
        Przerysuj();
      }
      return SkutekKlawisza::Rysuj;
    default:
      return SkutekKlawisza::Obcy;
  }
}

// Keys of the view: the wheel step, 1 : 1, zoom by window, by clicks, x2.
TFormDane::SkutekKlawisza TFormDane::KlawiszWidoku(ui::KeyChar k) {
  TNaglowekZadania& h = e_.Naglowek();
  switch (k) {
    case 'Q':
      SkokRolkiClick();
      return SkutekKlawisza::Rysuj;
    case 'X':
      PrzywrocPelnyWidok();
      return SkutekKlawisza::Rysuj;
    case 'Z':
      RozpocznijPowiekszanieOknem();
      return SkutekKlawisza::Rysuj;
    case 26:  // Ctrl+Z: zoom by clicks
      RozpocznijPowiekszanieKlikiem();
      return SkutekKlawisza::BezRysowania;
    case 17: {  // Ctrl+Q
      std::int32_t krok = h.SkokRolki + 20;
      if (krok > 200) krok = 110;
      h.SkokRolki = krok;
      ZapiszNaglowekZadania(e_);
      SkokRolkiClick();
      return SkutekKlawisza::Rysuj;
    }
    case 24: {  // Ctrl+X: double the zoom about the sketch centre
      StanWidoku& w = e_.Widok;
      const double sz = w.SkalaRysunku * w.Powiekszenie;
      if (sz != 0) {
        const double x = (w.SzerokoscSzkicu / 2 + w.PrzesuniecieX) / sz;
        const double y = (w.PrzesuniecieY - w.WysokoscSzkicu / 2) / sz;
        w.Powiekszenie *= 2;
        DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, x, y);
      }
      return SkutekKlawisza::Rysuj;
    }
    default:
      return SkutekKlawisza::Obcy;
  }
}

// Keys of the task: drawing, a copy, the end of a load case or of the editor.
TFormDane::SkutekKlawisza TFormDane::KlawiszZadania(ui::KeyChar k) {
  switch (k) {
    case 'R':
      DrukujSzkic(e_, *this);
      return SkutekKlawisza::Rysuj;
    case 19:  // Ctrl+S: a copy, no repaint
      ZapiszKopieZadania(e_, [this](const std::string& t) {
        NapisNaSzkicu(t, e_.Rysunek.KolorCzerwony, PaintBoxSzkic.Height() / 2);
      });
      return SkutekKlawisza::BezRysowania;
    case 27:  // Esc
      // With a load case open Esc ends the case, not the editor.
      if (PrzyciskiObciazen && PanelObc.Visible() && !PrzyciskiObciazen->TylkoNumer) {
        PrzyciskiObciazen->KoniecObc();
        return SkutekKlawisza::BezRysowania;
      }
      ZamknijPoZapisie = true;
      ButtonZamknijClick();
      return SkutekKlawisza::BezRysowania;
    default:
      return SkutekKlawisza::Obcy;
  }
}

// "?" and the digit keys: the shortcut dialog, the digit's command.
TFormDane::SkutekKlawisza TFormDane::KlawiszSkrotow(ui::KeyChar k) {
  if (k == '?') {
    if (!OknoSkrotowOtwarte) PokazOknoSkrotow();
    return SkutekKlawisza::Rysuj;
  }
  const int i = k < 128 ? IndeksCyfry(static_cast<char>(k)) : -1;
  if (i < 0) return SkutekKlawisza::Obcy;
  if (KlawiszePolecen.Polecenia[i] > 0) WykonajPolecenie(KlawiszePolecen.Polecenia[i]);
  return SkutekKlawisza::Rysuj;
}

void TFormDane::KrokGrupy(std::initializer_list<ui::MenuItem*> grupa) {
  // A group with no ticked item stays as it is.
  const auto* const b = grupa.begin();
  for (std::size_t i = 0; i < grupa.size(); ++i)
    if (b[i]->Checked()) {
      b[(i + 1) % grupa.size()]->Click();
      return;
    }
}

void TFormDane::ButtonZamknijKeyPress(ui::KeyChar& klawisz) {
  // Letters act alike in either case; Ctrl+letter arrives as its control
  // character (Ctrl+A = 1 ... Ctrl+Z = 26).
  const ui::KeyChar k = klawisz < 128 ? static_cast<ui::KeyChar>(std::toupper(static_cast<int>(klawisz))) : klawisz;
  ZnakKlawisza = klawisz;
  SkutekKlawisza skutek = SkutekKlawisza::Obcy;
  for (auto grupa : {&TFormDane::KlawiszSkrotow, &TFormDane::KlawiszOpisowIRozmiarow, &TFormDane::KlawiszPokazu, &TFormDane::KlawiszWidoku,
                     &TFormDane::KlawiszZadania}) {
    skutek = (this->*grupa)(k);
    if (skutek != SkutekKlawisza::Obcy) break;
  }
  // Any character without a command of its own repaints the sketch as well.
  if (skutek != SkutekKlawisza::BezRysowania) Przerysuj();
}

void TFormDane::ZmienWielkoscIkon() {
  TNaglowekZadania& h = e_.Naglowek();
  const auto krok = [](std::uint8_t& rozmiar) { rozmiar = rozmiar >= 3 && rozmiar < 8 ? rozmiar + 1 : 3; };
  // The underlay's point marks may be 0 (none).
  if (e_.Widok.PokazCAD) h.PunktyCAD = h.PunktyCAD < 8 ? h.PunktyCAD + 1 : 0;
  // A pick of the editing commands says whether it takes nodes or
  // elements; any other pick (sections, supports) takes elements.
  const StanEdycji& ed = e_.Edycja;
  const bool polecenie = TrybWyboru && ed.Polecenie != PolecenieEdycji::Brak;
  const bool wezly = polecenie && ed.WyborWezlow && !ed.WyborPretow && !ed.WyborPlaskich;
  if (PokazWezly.Checked() || wezly) krok(h.IkonyWezlow);
  if (TrybWyboru && !TrybPowiekszaniaOknem && !wezly) krok(h.IkonyElementow);
  if (TypModelu(h) == TypModeluZadania::Plyta && h.RzutPlaski != 0 && h.Bajt411 != 0) krok(h.IkonyPodpor);
  if (h.PokazPrzeguby != 0) krok(h.IkonyPrzegubow);
}

bool TFormDane::FormMouseWheel(ui::ShiftState shift, int delta, ui::TPoint mysz) {
  TNaglowekZadania& h = e_.Naglowek();
  StanWidoku& w = e_.Widok;
  const int znak = delta * KierunekRolki;
  // 1. Rotation about the chosen model axis.
  const int os = SpeedButtonXX.Down() ? 1 : SpeedButtonYY.Down() ? 2 : SpeedButtonZZ.Down() ? 3 : 0;
  if (os != 0) {
    if (h.KrokObrotu == 0) h.KrokObrotu = 10;
    ObrocWidok(e_, os, znak > 0 ? h.KrokObrotu : -h.KrokObrotu);
    Przerysuj();
    return true;
  }
  const ui::TPoint p = PaintBoxSzkic.ScreenToClient(mysz);
  const auto& pw = w.PunktyWezlow;
  const ui::ShiftState modyfikatory = shift & (ui::ssShift | ui::ssCtrl | ui::ssAlt);
  if (modyfikatory == ui::ssCtrl || modyfikatory == ui::ssAlt) {
    // 2, 3. Pan vertically with Ctrl, horizontally with Alt.
    const bool pion = modyfikatory == ui::ssCtrl;
    const int rozmiar = pion ? w.WysokoscSzkicu : w.SzerokoscSzkicu;
    int najmniejsza = 32000, najwieksza = 0;
    for (const ui::TPoint& q : pw) {
      najmniejsza = std::min(najmniejsza, pion ? q.Y : q.X);
      najwieksza = std::max(najwieksza, pion ? q.Y : q.X);
    }
    const int krok = w.Powiekszenie > 1 ? Zaokraglij(rozmiar * w.Powiekszenie / 10) : rozmiar / 10;
    int d = 0;
    if (delta < 0 && rozmiar / 4 < najwieksza) d = -krok;
    else if (delta > 0 && najmniejsza < rozmiar * 3 / 4) d = krok;
    if (d != 0) {
      if (pion) PrzesunWidok(e_, 0, d);
      else PrzesunWidok(e_, d, 0);
      Przerysuj();
    }
    return true;
  }
  // 4. Zoom about the mouse.
  double r = h.SkokRolki > 0 ? h.SkokRolki / 100.0 : 1.1;
  if (modyfikatory == ui::ssShift) r += delta > 0 ? 0.1 : -0.1;
  r = std::clamp(r, 1.1, 2.0);
  h.SkokRolki = Zaokraglij(r * 100);
  PowiekszWokolPunktu(e_, p.X, p.Y, r, znak > 0);
  if (StatusBar1.Panels.size() > 6) StatusBar1.Panels[6].Text = FormatujWartosc(e_.Liczby, 2, 6, 1, w.Powiekszenie) + " x";
  e_.Rysunek.PowiekszanieRolka = true;
  Przerysuj();
  e_.Rysunek.PowiekszanieRolka = false;
  return true;
}

void TFormDane::UpDownClick(int os, ui::UDBtnType przycisk) {
  TNaglowekZadania& h = e_.Naglowek();
  if (h.KrokObrotu == 0) h.KrokObrotu = 10;
  ObrocWidok(e_, os, przycisk == ui::btNext ? h.KrokObrotu : -h.KrokObrotu);
  Przerysuj();
}

void TFormDane::StatusBar1Click(int x) {
  int panel = -1, lewa = 0;
  for (std::size_t i = 0; i < StatusBar1.Panels.size(); ++i) {
    const int prawa = lewa + StatusBar1.Panels[i].Width;
    if (x == lewa || x == prawa) return;  // on a boundary: nothing
    if (x > lewa && x < prawa) {
      panel = static_cast<int>(i);
      break;
    }
    lewa = prawa;
  }
  StanRysunku& r = e_.Rysunek;
  switch (panel) {
    case 6:
      if (e_.Widok.Powiekszenie != 1) PrzywrocPelnyWidok();
      else SkokRolkiClick();
      break;
    case 7:
      if (FragmentPokazany(e_)) Fragmenty->CalyModelFragClick();
      break;
    case 8:
      UstawPrzyrostKata();
      break;
    case 9:
      UstawOdchylkeWyboru(e_);
      Przerysuj();
      break;
    case 10:
      PokazOknoFormatu(e_);
      break;
    case 11:
      PokazMenuIkon(e_);
      break;
    case 12:
    case 13: {
      if (!e_.Opisy.OdczytyRysunku.empty()) {
        if (panel == 12) CzcionkaPlusClick();
        else CzcionkaMinusClick();
        break;
      }
      // The load symbols while a load case is open, the supports otherwise.
      std::int32_t& rozmiar = PanelObc.Visible() ? r.PowiekszenieObciazen : r.PowiekszenieSymboli;
      rozmiar = std::max(rozmiar + (panel == 12 ? 1 : -1), 1);
      Przerysuj();
      break;
    }
    default:
      break;
  }
}

void TFormDane::SpeedButtonOsRolkiClick(int os) {
  ui::SpeedButton* b[3] = {&SpeedButtonXX, &SpeedButtonYY, &SpeedButtonZZ};
  for (ui::SpeedButton* x : b) x->GetFont().Color = ui::clBlue;
  if (b[os - 1]->Down()) b[os - 1]->GetFont().Color = ui::clRed;
  Przerysuj();
}

namespace {

const ui::FormRegistration kRejestracjaOpisu{"Tobrin6", "TFormOpis", [] { return ui::MakeSample<TFormOpis>(); }};
// The nodal forces written to a text file: the file row shown.
const ui::FormRegistration kRejestracjaOpisuZZapisem{"Tobrin6", "TFormOpis/zapis do pliku", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto d = std::make_unique<TFormOpis>();
    d->PokazZapisDoPliku(e);
    d->LabelEnter.SetVisible(true);
    return d;
  });
}};

}  // namespace

}  // namespace qd6::edytor
