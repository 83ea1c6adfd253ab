// The unit change and scaling of a whole task, and its copy as a 3D frame.
// The geometry commands change the model in memory, save it through the
// close command and start a new editor on the task; the files the editor
// does not keep in memory (the CAD underlay and the node systems) are
// rewritten only after the close command has saved the nodes, so that a
// refused close never leaves the underlay and the model in two scales.
#include "editor/okno/nowy/zmiana_jednostek.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "common/rodzaj_obliczen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/zamykanie.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "ui/aplikacja.h"
#include "ui/dialogi.h"

namespace qd6::edytor {

std::vector<std::string> PlikiZadaniaWFolderze(const std::string& folder, const std::string& baza) {
  std::vector<std::string> pliki;
  for (const std::string& p : platform::FindFiles(folder + "/" + baza + ".*"))
    if (p.size() > baza.size() && p.compare(0, baza.size(), baza) == 0 && p[baza.size()] == '.') pliki.push_back(p);
  return pliki;
}

void KopiujPlikiZadania(const std::string& folder, const std::string& baza, const std::string& cel,
                        const std::string& nowa) {
  for (const std::string& p : PlikiZadaniaWFolderze(folder, baza))
    KopiujPlik(folder + "/" + p, cel + nowa + p.substr(baza.size()));
}

void UsunPlikiObciazen(const Zadanie& z) {
  for (const char* r : {"WAR", "ATR", "ZES", "DOD", "DRU", "SRU", "SKU", "LIB", "LIP", "CIS", "LIC", "TEW", "TEM",
                        "TEB", "TEP", "SKB", "SKP", "MON", "PRW", "TYW", "PRS"})
    static_cast<void>(platform::RemoveFile(z.Sciezka(r)));  // clean-up: best effort
}

void PrzeliczWspolrzedne(Edytor& e, const std::function<double(double)>& dzialanie, bool tolerancja) {
  for (TWezel& w : e.WspolrzedneWezlow) {
    w.x = dzialanie(w.x);
    w.y = dzialanie(w.y);
    w.z = dzialanie(w.z);
  }
  // The solver takes a bar's reference as a point (its direction runs from
  // the bar's first node to it): left unscaled, it would turn the bar's
  // section.
  for (auto* wektory : {&e.WektoryKIE, &e.WektoryKIZ})
    for (TWektorOdniesienia& v : *wektory) {
      v.x = dzialanie(v.x);
      v.y = dzialanie(v.y);
      v.z = dzialanie(v.z);
    }
  if (tolerancja) e.Naglowek().Odchylka = static_cast<float>(dzialanie(e.Naglowek().Odchylka));
}

bool PrzeliczPlikiWspolrzednych(Edytor& e, const std::function<double(double)>& dzialanie) {
  PlikiZadania& pl = e.Pliki();
  bool dobrze = true;
  if (pl.CAD.Istnieje()) {
    std::vector<TLiniaCAD> linie;
    if (OdczytUdany(e, pl.CAD, pl.CAD.CzytajWszystkie(linie))) {
      for (TLiniaCAD& l : linie)
        for (double* u : {&l.x1, &l.y1, &l.x2, &l.y2}) *u = dzialanie(*u);
      dobrze = ZapisUdany(e, pl.CAD, pl.CAD.ZapiszWszystkie(linie));
    } else {
      dobrze = false;
    }
  }
  // A node system given by points is directed at those points; the angles
  // of a system given by angles stay.
  if (pl.KIW.Istnieje()) {
    std::vector<TUkladWezla> uklady;
    if (OdczytUdany(e, pl.KIW, pl.KIW.CzytajWszystkie(uklady))) {
      for (TUkladWezla& u : uklady) {
        if (!UkladZPunktow(u.Rodzaj)) continue;
        for (int i = 0; i < 3; ++i) {
          u.Punkt1[i] = dzialanie(u.Punkt1[i]);
          u.Punkt2[i] = dzialanie(u.Punkt2[i]);
        }
      }
      dobrze = ZapisUdany(e, pl.KIW, pl.KIW.ZapiszWszystkie(uklady)) && dobrze;
    } else {
      dobrze = false;
    }
  }
  return dobrze;
}

ZmianaJednostekOkna::ZmianaJednostekOkna(TFormDane& okno, Edytor& e)
    : Wspolrzedne(&okno.PopupMenuPokaz, "Wspolrzedne", "Współrzędne"),
      JednostkaMaleje(&Wspolrzedne, "JednostkaMaleje", "Jednostka /10"),
      JednostkaRosnie(&Wspolrzedne, "JednostkaRosnie", "Jednostka *10"),
      Skaluj(&Wspolrzedne, "Skaluj", "Skalowanie"),
      XY1(&Wspolrzedne, "XY1", "X --> Y"),
      XZ1(&Wspolrzedne, "XZ1", "X --> Z"),
      YZ1(&Wspolrzedne, "YZ1", "Y --> Z"),
      JakoRama3D(&okno.PopupMenuOgolne, "JakoRama3D", "Jako Rama3D.."),
      okno_(okno),
      e_(e) {
  JednostkaMaleje.OnClick = [this](ui::Component*) {
    ZmienIUruchomPonownie(e_, [](double u) { return u / 10; }, true);
  };
  JednostkaRosnie.OnClick = [this](ui::Component*) {
    ZmienIUruchomPonownie(e_, [](double u) { return u * 10; }, true);
  };
  Skaluj.OnClick = [this](ui::Component*) { SkalujClick(e_); };
  XY1.OnClick = [this](ui::Component*) { ZamienOsie(e_, 0, 1); };
  XZ1.OnClick = [this](ui::Component*) { ZamienOsie(e_, 0, 2); };
  YZ1.OnClick = [this](ui::Component*) { ZamienOsie(e_, 1, 2); };
  JakoRama3D.OnClick = [this](ui::Component*) { JakoRama3DClick(e_); };
}

void ZmianaJednostekOkna::ZamienOsie(Edytor& e, int a, int b) {
  static const char* const nazwy[] = {"X", "Y", "Z"};
  const std::string pytanie = std::string("Zamienić wsp.") + nazwy[a] + " ze wsp." + nazwy[b] + "?";
  if (!KomunikatEdytora(e, KomunikatPytanie, pytanie, "", "Tak", "Nie")) return;
  for (TWezel& w : e.WspolrzedneWezlow) {
    double* k[] = {&w.x, &w.y, &w.z};
    std::swap(*k[a], *k[b]);
  }
  DokonczZamianeOsi(e);
}

void ZmianaJednostekOkna::ZmienIUruchomPonownie(Edytor& e, const std::function<double(double)>& dzialanie,
                                                bool tolerancja) {
  TNaglowekZadania& h = e.Naglowek();
  const auto wezly = e.WspolrzedneWezlow;
  const auto kie = e.WektoryKIE, kiz = e.WektoryKIZ;
  const float odchylka = h.Odchylka;
  const std::uint8_t zmieniony = h.ModelZmieniony;
  PrzeliczWspolrzedne(e, dzialanie, tolerancja);
  h.ModelZmieniony = 1;
  okno_.ZamknijPoZapisie = false;
  okno_.ButtonZamknijClick();
  okno_.ZamknijPoZapisie = true;
  // Saved only when the close command ran to its end and the node file
  // holds the changed nodes.
  bool zapisany = okno_.ZapisanyPrzyZamknieciu;
  if (zapisany && !e.WspolrzedneWezlow.empty()) {
    std::vector<TWezel> plik;
    zapisany = e.Pliki().WEZ.CzytajWszystkie(plik) == StanPliku::Ok && plik.size() == e.WspolrzedneWezlow.size();
    for (std::size_t i = 0; zapisany && i < plik.size(); ++i)
      zapisany = plik[i].x == e.WspolrzedneWezlow[i].x && plik[i].y == e.WspolrzedneWezlow[i].y &&
                 plik[i].z == e.WspolrzedneWezlow[i].z;
  }
  if (!zapisany) {
    e.WspolrzedneWezlow = wezly;
    e.WektoryKIE = kie;
    e.WektoryKIZ = kiz;
    h.Odchylka = odchylka;
    h.ModelZmieniony = zmieniony;
    okno_.Przerysuj();
    return;
  }
  PrzeliczPlikiWspolrzednych(e, dzialanie);
  // The new editor reads the changed task from its files; this one ends.
  platform::Shell::execute(okno_.FolderProgramu + "/Tobrin6", {okno_.NazwaZadania}, okno_.FolderZadania);
  ui::App().Terminate();
}

void ZmianaJednostekOkna::SkalujClick(Edytor& e) {
  okno_.KoniecTrybuEdycji(false, false);
  std::string tekst = FormatujWartosc(e_.Liczby, 0, 4, 4, MnoznikWspolrzednych) + " x";
  if (!PokazOknoWartosci(OpcjeWartosci(e_, okno_), 15, " Skala", "współrzędnych", tekst, okno_.PozycjaOkna)) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  const double k = TekstNaLiczbe(e_.Liczby, tekst);
  // A factor of 0 would put every node on the origin and a negative one
  // would mirror the model: neither is a change of scale.
  if (!(k > 0)) {
    KomunikatEdytora(e_, KomunikatUwaga, "Błędna skala", tekst, "OK", "");
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  MnoznikWspolrzednych = k;
  ZmienIUruchomPonownie(e, [k](double u) { return u * k; }, false);
}

void ZmianaJednostekOkna::JakoRama3DClick(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  if (!platform::FileExists(e.zadanie.Sciezka("BMP"))) RysujObrazZadania(e, false);
  if (h.ZarysowanaPlyta &&
      !KomunikatEdytora(e_, KomunikatPytanie, "W zadaniu zostaną usunięte obciążenia", "Kontynuować?", "Tak", "Nie"))
    return;
  okno_.KoniecTrybuEdycji(false, false);
  const std::string baza = e.zadanie.Nazwa;
  const std::string folder = okno_.FolderZadania.empty() ? platform::GetCurrentFolder() : okno_.FolderZadania;
  ui::SavePictureDialog dialog(&okno_, "SavePictureDialog");
  dialog.Filter = "Szkice zadan|*.bmp";
  dialog.InitialDir = folder;
  dialog.FileName = baza == NazwaBezNazwy ? std::string() : baza + "_0";
  if (!dialog.Execute()) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  // The new name: the chosen file's name up to ".BMP", without spaces,
  // points and commas.
  const std::filesystem::path wybrany(dialog.FileName);
  std::string nowa = wybrany.filename().string();
  if (const auto bmp = nowa.find(".BMP"); bmp != std::string::npos) nowa.resize(bmp);
  std::erase_if(nowa, [](char c) { return c == ' ' || c == '.' || c == ','; });
  std::string cel = wybrany.parent_path().string();
  if (cel.empty()) cel = folder;
  cel += "/";
  if (nowa.empty() || platform::FileExists(cel + nowa + ".OGL")) {
    KomunikatEdytora(e_, KomunikatUwaga, "Takie zadanie już jest", "Podaj inną nazwę", "OK", "");
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  ui::Screen().SetCursor(ui::crHourGlass);
  KopiujPlikiZadania(folder, baza, cel, nowa);
  Zadanie kopia;
  PrzypiszPlikiZadania(kopia, cel, nowa);
  TNaglowekZadania hk{};
  if (OdczytUdany(e_, kopia.Pliki.OGL, CzytajNaglowekZadania(kopia.Pliki.OGL, hk))) {
    hk.TypModelu = static_cast<std::uint8_t>(TypModeluZadania::Rama3D);
    if (h.ZarysowanaPlyta) {
      hk.ZarysowanaPlyta = 0;
      UstawRodzajObliczen(hk, RodzajObliczenZadania::StatykaLiniowa);
      hk.LiczbaSchematow = 0;
      hk.LiczbaWariantowDodanych = 0;
    }
    static_cast<void>(ZapisUdany(e_, kopia.Pliki.OGL, qd6::ZapiszNaglowekZadania(kopia.Pliki.OGL, hk)));  // its message is shown
  }
  if (baza == NazwaBezNazwy) {
    for (const std::string& p : PlikiZadaniaWFolderze(folder, baza)) static_cast<void>(platform::RemoveFile(folder + "/" + p));  // clean-up: best effort
    okno_.NazwaZadania = nowa;
    e.zadanie.Nazwa = nowa;
  }
  if (h.ZarysowanaPlyta) UsunPlikiObciazen(kopia);
  ui::Screen().SetCursor(ui::crDefault);
  okno_.KoniecTrybuEdycji(true, true);
}

}  // namespace qd6::edytor
