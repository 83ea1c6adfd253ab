// The model written to text files: nodes, bars, plane elements.
#include "editor/okno/pliki_tekstowe.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_plikow.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace {

std::string DoPrawej(const std::string& s, std::size_t w) {
  return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}

std::string Folder(const std::string& sciezka) {
  const std::size_t k = sciezka.find_last_of('/');
  return k == std::string::npos ? platform::GetCurrentFolder() : sciezka.substr(0, k);
}

// The topic cut so that the comment has at most `dlugosc` characters.
std::string Komentarz(const std::string& poczatek, const std::string& temat, std::size_t dlugosc) {
  std::string t = poczatek + temat;
  // Cut on a character boundary of the UTF-8 text.
  std::size_t znaki = 0, i = 0;
  for (; i < t.size(); ++i) {
    if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
    if (++znaki > dlugosc) break;
  }
  return t.substr(0, i);
}

}  // namespace

std::string WspolrzednaTekstu(const Edytor& e, double v) {
  if (!std::isfinite(v)) v = 0;
  const char sep = e.Liczby.KropkaDziesietna ? '.' : ',';
  char bufor[64];
  std::snprintf(bufor, sizeof bufor, "%.3f", v);
  std::string s = bufor;
  if (s == "0.000" || s == "-0.000") return std::string("0") + sep + "0";
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  for (char& c : s)
    if (c == '.') c = sep;
  return s;
}

std::vector<std::string> LinieWezlow(const Edytor& e, const EksportTekstowy& x) {
  std::vector<std::string> l{x.KomentarzWezly};
  const TypModeluZadania typ = e.TypModelu();
  auto wiersz = [&](std::size_t n, double a, double b, double c) {
    if (x.Obiekt && typ == TypModeluZadania::Tarcza) {
      // A wall stands in the plane XZ or YZ at the coordinate given.
      const double px = x.PlaszczyznaYZ ? x.Wspolrzedna : a, py = x.PlaszczyznaYZ ? a : x.Wspolrzedna;
      c = b, a = px, b = py;
    } else if (x.Obiekt && typ == TypModeluZadania::Plyta) {
      c = x.Wspolrzedna;
    }
    l.push_back(DoPrawej(std::to_string(n), 6) + " " + WspolrzednaTekstu(e, a) + " " + WspolrzednaTekstu(e, b) + " " +
                WspolrzednaTekstu(e, c));
  };
  for (std::size_t i = 0; i < e.WspolrzedneWezlow.size(); ++i) {
    const TWezel& w = e.WspolrzedneWezlow[i];
    wiersz(i + 1, w.x, w.y, w.z);
  }
  if (x.Prety)
    for (std::size_t i = 0; i < e.WektoryKIE.size(); ++i)
      l.push_back(DoPrawej(std::to_string(i + 1), 6) + " " + WspolrzednaTekstu(e, e.WektoryKIE[i].x) + " " +
                  WspolrzednaTekstu(e, e.WektoryKIE[i].y) + " " + WspolrzednaTekstu(e, e.WektoryKIE[i].z));
  return l;
}

std::vector<std::string> LiniePretow(const Edytor& e, const EksportTekstowy& x) {
  std::vector<std::string> l{x.KomentarzPrety};
  for (std::size_t i = 0; i < e.ElementyPretowe.size(); ++i) {
    const TPret& p = e.ElementyPretowe[i];
    if (p.Wezel1 <= 0) continue;
    std::string w;
    for (long v : {static_cast<long>(i + 1), static_cast<long>(p.Wezel1), static_cast<long>(p.Wezel2),
                   static_cast<long>(p.WektorKIE), static_cast<long>(p.KodOsi), static_cast<long>(p.Material),
                   static_cast<long>(p.Przekroj)})
      w += DoPrawej(std::to_string(v), 6);
    l.push_back(w);
  }
  return l;
}

std::vector<std::string> LiniePlaskich(const Edytor& e, const EksportTekstowy& x) {
  std::vector<std::string> l{x.KomentarzPlaskie};
  std::vector<TGrubosc> g;
  static_cast<void>(CzytajPlik<&PlikiZadania::GRU>(e.zadanie.Pliki, g));  // read only: a damaged file gives its whole records
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[0] <= 0) continue;
    std::string w = DoPrawej(std::to_string(i + 1), 6);
    for (std::int32_t n : el.Wezly) w += DoPrawej(std::to_string(std::max(n, 0)), 6);
    const double h = el.Grubosc >= 1 && el.Grubosc <= g.size() ? g[el.Grubosc - 1].h : 0.0;
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%10.4f", h);
    l.push_back(w + " " + bufor);
  }
  return l;
}

TFormPliki::TFormPliki(Edytor& e) : Form("TFormPliki"), e_(e) {
  SetCaption("Pliki tekstowe");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(460, 330);
  auto para = [](ui::Label& l, const char* tekst, ui::Edit& p, int y) {
    l.SetBounds(8, y, 220, 16);
    l.SetCaption(tekst);
    p.SetBounds(8, y + 16, 330, 21);
  };
  para(LabelWezly, "Komentarz w pliku Węzły", EditWezly, 8);
  EditWezly.SetHint("Plik ze współrzędnymi węzłów");
  para(LabelPlikWezly, "Plik ze współrzędnymi", EditPlikWezly, 46);
  SpeedButtonWezly.SetBounds(344, 62, 100, 22);
  SpeedButtonWezly.SetCaption("Zmień miejsce");
  SpeedButtonWezly.SetHint("Zmiana nazwy pliku");
  para(LabelBelki, "Komentarz w pliku Pręty", EditBelki, 84);
  para(LabelPlikBelki, "Plik z opisem prętów", EditPlikBelki, 122);
  EditBelki.SetHint("Plik z opisem elementów prętowych");
  para(LabelPlyty, "Komentarz w pliku Płyty", EditPlyty, 160);
  para(LabelPlikPlyty, "Plik z opisem płaskich", EditPlikPlyty, 198);
  EditPlyty.SetHint("Plik z opisem elementów płaskich");
  GroupBoxRodzaj.SetBounds(344, 90, 108, 110);
  RadioButtonRama.SetBounds(8, 16, 90, 20);
  RadioButtonRama.SetCaption("Rama");
  RadioButtonPlyta.SetBounds(8, 38, 90, 20);
  RadioButtonPlyta.SetCaption("Płyta");
  RadioButtonTarcza.SetBounds(8, 60, 90, 20);
  RadioButtonTarcza.SetCaption("Tarcza");
  RadioButtonObiekt.SetBounds(8, 82, 90, 20);
  RadioButtonObiekt.SetCaption("Obiekt");
  GroupBoxPl.SetBounds(8, 244, 120, 44);
  GroupBoxPl.SetCaption(" Płaszczyzna ");
  RadioButtonXZ.SetBounds(8, 18, 50, 20);
  RadioButtonXZ.SetCaption("XZ");
  RadioButtonYZ.SetBounds(60, 18, 50, 20);
  RadioButtonYZ.SetCaption("YZ");
  GroupBoxPl.SetVisible(false);
  LabelWsp.SetBounds(140, 244, 120, 16);
  LabelWsp.SetCaption("Współrzędna Z");
  EditWsp.SetBounds(140, 262, 90, 21);
  EditWsp.SetText("0 m");
  UpDownWsp.SetBounds(230, 262, 16, 21);
  LabelWsp.SetVisible(false);
  EditWsp.SetVisible(false);
  UpDownWsp.SetVisible(false);
  SpeedButtonHelp.SetBounds(270, 294, 25, 28);
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetBounds(300, 294, 70, 28);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zapis do plików");
  SpeedButtonAbort.SetBounds(374, 294, 72, 28);
  SpeedButtonAbort.SetCaption("Anuluj");
  SaveDialog.Filter = "Pliki z wezłami|*.TXT|Pliki z elementami|*.TXT";

  // The lines of the kinds present, the comments and names from the task.
  const TNaglowekZadania& h = e.Naglowek();
  bool sa = false, saPlaskie = false;
  for (const TPret& p : e.ElementyPretowe) sa = sa || p.Wezel1 > 0;
  for (const TElementPlaski& el : e.ElementyPlaskie) saPlaskie = saPlaskie || el.Wezly[0] > 0;
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelBelki), static_cast<ui::Control*>(&EditBelki),
                         static_cast<ui::Control*>(&LabelPlikBelki), static_cast<ui::Control*>(&EditPlikBelki)})
    c->SetVisible(sa);
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelPlyty), static_cast<ui::Control*>(&EditPlyty),
                         static_cast<ui::Control*>(&LabelPlikPlyty), static_cast<ui::Control*>(&EditPlikPlyty)})
    c->SetVisible(saPlaskie);
  const std::string temat = h.Temat.Tekst();
  EditWezly.SetText(Komentarz("Węzły - ", temat, 88));
  EditBelki.SetText(Komentarz("Prety - ", temat, 88));
  EditPlyty.SetText(Komentarz("Płaskie - ", temat, 90));
  folder_ = platform::GetCurrentFolder();
  const std::string nazwa = e.zadanie.Nazwa;
  EditPlikWezly.SetText(folder_ + "/Wezly-" + nazwa + ".txt");
  EditPlikBelki.SetText(folder_ + "/Prety-" + nazwa + ".txt");
  EditPlikPlyty.SetText(folder_ + "/Plaskie-" + nazwa + ".txt");
  const TypModeluZadania typ = e.TypModelu();
  const bool pretowy = typ < TypModeluZadania::OsiowaSymetria;
  if (pretowy) RadioButtonRama.SetChecked(true);
  else if (typ == TypModeluZadania::Plyta) RadioButtonPlyta.SetChecked(true);
  else if (typ == TypModeluZadania::Powloka) RadioButtonObiekt.SetChecked(true);
  else RadioButtonTarcza.SetChecked(true);
  // A flat part of a shell is not offered: the whole object is written.
  RadioButtonPlyta.SetVisible(!pretowy && typ != TypModeluZadania::Powloka);
  RadioButtonTarcza.SetVisible(!pretowy && typ != TypModeluZadania::Powloka);
  RadioButtonRama.SetVisible(pretowy || (typ == TypModeluZadania::Powloka && sa));
  for (ui::RadioButton* r : {&RadioButtonRama, &RadioButtonPlyta, &RadioButtonTarcza, &RadioButtonObiekt})
    r->OnClick = [this](ui::Component*) { Rodzaj(); };
  RadioButtonXZ.OnClick = [this](ui::Component*) { LabelWsp.SetCaption("Współrzędna Y"); };
  RadioButtonYZ.OnClick = [this](ui::Component*) { LabelWsp.SetCaption("Współrzędna X"); };
  EditWsp.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      const double v = TekstNaLiczbe(e_.Liczby, EditWsp.Text());
      EditWsp.SetText(FormatujLiczbe(e_.Liczby, 4, std::isfinite(v) ? v : 0) + " m");
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
  };
  UpDownWsp.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditWsp.Text());
    if (!std::isfinite(v)) v = 0;
    EditWsp.SetText(FormatujLiczbe(e_.Liczby, 4, v + (b == ui::btNext ? 0.1 : -0.1)) + " m");
  };
  SpeedButtonWezly.OnClick = [this](ui::Component*) { ZmienMiejsce(); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Zapis do plików");
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAbort.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  OnActivate = [this, raz = false](ui::Component*) mutable {
    if (!raz) {
      raz = true;
      Sufler(e_, "Zapis do plików");
    }
    EditWezly.SetFocus();
  };
}

void TFormPliki::Rodzaj() {
  const TypModeluZadania typ = e_.TypModelu();
  const bool obiekt = RadioButtonObiekt.Checked();
  const bool sciana = obiekt && typ == TypModeluZadania::Tarcza, plyta = obiekt && typ == TypModeluZadania::Plyta;
  GroupBoxPl.SetVisible(sciana);
  if (sciana && !RadioButtonYZ.Checked()) RadioButtonXZ.SetChecked(true);
  LabelWsp.SetCaption(plyta ? "Współrzędna Z" : RadioButtonYZ.Checked() ? "Współrzędna X" : "Współrzędna Y");
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelWsp), static_cast<ui::Control*>(&EditWsp),
                         static_cast<ui::Control*>(&UpDownWsp)})
    c->SetVisible(sciana || plyta);
}

void TFormPliki::ZmienMiejsce() {
  SaveDialog.InitialDir = platform::GetCurrentFolder();
  SaveDialog.Title = "Współrzędne węzłów";
  SaveDialog.FileName = "Wezly-" + e_.zadanie.Nazwa;
  SaveDialog.FilterIndex = 1;
  if (!SaveDialog.Execute()) return;
  std::string plik = SaveDialog.FileName;
  if (plik.size() < 4 || (plik.compare(plik.size() - 4, 4, ".txt") != 0 && plik.compare(plik.size() - 4, 4, ".TXT") != 0))
    plik += ".txt";
  EditPlikWezly.SetText(plik);
  const std::string f = Folder(plik);
  EditPlikBelki.SetText(f + "/Prety-" + e_.zadanie.Nazwa + ".txt");
  EditPlikPlyty.SetText(f + "/Plaskie-" + e_.zadanie.Nazwa + ".txt");
}

void TFormPliki::OK() {
  EksportTekstowy x;
  x.KomentarzWezly = EditWezly.Text();
  x.KomentarzPrety = EditBelki.Text();
  x.KomentarzPlaskie = EditPlyty.Text();
  x.PlikWezly = EditPlikWezly.Text();
  x.PlikPrety = EditPlikBelki.Text();
  x.PlikPlaskie = EditPlikPlyty.Text();
  x.Prety = EditBelki.Visible();
  x.Plaskie = EditPlyty.Visible();
  x.Obiekt = RadioButtonObiekt.Checked();
  x.PlaszczyznaYZ = RadioButtonYZ.Checked();
  const double c = TekstNaLiczbe(e_.Liczby, EditWsp.Text());
  x.Wspolrzedna = std::isfinite(c) ? c : 0;
  auto nadpisac = [this](const std::string& plik, const char* tekst) {
    return !platform::FileExists(plik) || KomunikatEdytora(e_, "PYTANIE", tekst, "Zmienić?", "Tak", "Nie");
  };
  if (!nadpisac(x.PlikWezly, "Plik z węzłami już jest")) return;
  if (x.Prety && !nadpisac(x.PlikPrety, "Plik z prętami już jest")) return;
  if (x.Plaskie && !nadpisac(x.PlikPlaskie, "Plik z plaskimi już jest")) return;
  bool ok = ZapiszPlikTekstowy(x.PlikWezly, LinieWezlow(e_, x));
  if (ok && x.Prety) ok = ZapiszPlikTekstowy(x.PlikPrety, LiniePretow(e_, x));
  if (ok && x.Plaskie) ok = ZapiszPlikTekstowy(x.PlikPlaskie, LiniePlaskich(e_, x));
  if (!ok) {
    KomunikatEdytora(e_, "BŁĄD", "Nie można zapisać pliku", Folder(x.PlikWezly), "OK");
    return;
  }
  KomunikatEdytora(e_, "INFORMACJA",
                   x.Prety && x.Plaskie ? "Zapisano trzy pliki TXT do folderu:" : "Zapisano dwa pliki TXT do folderu:",
                   Folder(x.PlikWezly), "OK");
  static_cast<void>(platform::SetCurrentFolder(folder_));  // the folder restored; one gone meanwhile leaves the current one
  SetModalResult(ui::mrOk);
}

PlikiTekstoweOkna::PlikiTekstoweOkna(TFormDane& okno, Edytor& e)
    : PlikiPlaskich(&okno.EdycjaGeometrii->PopupMenuPlyty, "PlikiPlaskich", "Zapisz do plików"), okno_(okno), e_(e) {
  ui::PopupMenu& menu = okno.EdycjaGeometrii->PopupMenuPlyty;
  popupPoprzedni_ = menu.OnPopup;
  menu.OnPopup = [this](ui::Component* c) {
    if (popupPoprzedni_) popupPoprzedni_(c);
    const std::int32_t N = LiczbaZywychPlaskich(e_);
    PlikiPlaskich.SetVisible(N > 0 && (e_.zadanie.Naglowek.LiczbaPretow <= 0 || okno_.TylkoPlyty.Checked()));
  };
  PlikiPlaskich.OnClick = [this](ui::Component*) {
    e_.Edycja.PunktyWyboru.clear();
    okno_.KoniecTrybuEdycji(false, false);
    TFormPliki d(e_);
    d.ShowModal();
    okno_.KoniecTrybuEdycji(true, true);
  };
}

}  // namespace qd6::edytor
