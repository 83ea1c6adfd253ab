// The template items of the "Podpory" menu: "Nowy..", "Zadaj..",
// "Edytuj.." and "Szablon z pliku..".
#include <cmath>
#include <fstream>
#include <numbers>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/okno_dane.h"
#include "editor/podpory/okno/okno_podpor.h"
#include "editor/podpory/podpory.h"
#include "editor/podpory/szablon.h"
#include "editor/usuwanie.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"

namespace qd6::edytor {

void OknoPodpor::PodlaczSzablony() {
  NowySzablon.OnClick = [this](ui::Component*) { NowySzablonZPodpor(); };
  ZadajSzablon.OnClick = [this](ui::Component*) { ZadajSzablonZBazy(); };
  EdytujSzablon.OnClick = [this](ui::Component*) {
    okno_.ListaWyboru->Ukryj();
    NowySzablon.SetChecked(false);
    EdytujSzablon.SetChecked(true);
    okno_.KoniecTrybuEdycji(false, false);
    if (!CzytajPlikSzablonu()) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
    PokazSzablon(false, true);
  };
  SzablonTXT.OnClick = [this](ui::Component*) { SzablonZPliku(); };
}

bool OknoPodpor::CzytajPlikSzablonu() {
  const std::string folder = platform::GetCurrentFolder();
  OpenDialogSzablon.InitialDir = FolderBazySzablonow(e_.Obliczenia.FolderProgramu);
  OpenDialogSzablon.DefaultExt = "sza";
  OpenDialogSzablon.Filter = "Szablony podpór|*.sza";
  OpenDialogSzablon.FileName.clear();
  bool przeczytany = false;
  if (OpenDialogSzablon.Execute()) {
    auto& sz = e_.Podpory.Szablon;
    const StanPliku st = CzytajSzablon(OpenDialogSzablon.FileName, sz.Pozycje);
    if (st == StanPliku::Ok) {
      przeczytany = true;
      sz.Plik = OpenDialogSzablon.FileName;
      sz.Zmiana = false;
    } else {
      OdczytUdany(PlikZadania(OpenDialogSzablon.FileName, sizeof(TPozycjaSzablonu)), st);
    }
  }
  platform::SetCurrentFolder(folder);
  return przeczytany;
}

void OknoPodpor::PokazSzablon(bool nowy, bool edytowany) {
  auto& sz = e_.Podpory.Szablon;
  sz.Pokazuj = true;
  formSzablon_ = std::make_unique<TFormSzablon>(e_, okno_, nowy, edytowany);
  formSzablon_->SetVisible(true);
  formSzablon_->Activate();
}

void OknoPodpor::OtworzPrzesuwanieSzablonu(TFormSzablon* formularz) {
  formPrzesun_ = std::make_unique<TFormPrzesunPdp>(e_, okno_, formularz);
  formPrzesun_->SetVisible(true);
  formPrzesun_->Activate();
  okno_.Przerysuj();
}

void OknoPodpor::ZadajSzablonZBazy() {
  okno_.ListaWyboru->Ukryj();
  NowySzablon.SetChecked(false);
  EdytujSzablon.SetChecked(false);
  okno_.KoniecTrybuEdycji(false, false);
  SkasujElementy(e_, false);
  if (CzytajPlikSzablonu()) {
    auto& sz = e_.Podpory.Szablon;
    sz.KopiaWspolrzednych = e_.WspolrzedneWezlow;
    if (e_.Naglowek().LiczbaPodpor == 0 ||
        KomunikatEdytora("PYTANIE", "Są podpory", "Dodać/Zamienić?", "Tak", "Nie")) {
      // The command buttons stay locked until the shift dialog ends.
      OtworzPrzesuwanieSzablonu(nullptr);
      return;
    }
    sz.Pozycje.clear();
    sz.KopiaWspolrzednych.clear();
  }
  okno_.KoniecTrybuEdycji(true, true);
}

void OknoPodpor::SzablonZPliku() {
  okno_.ListaWyboru->Ukryj();
  NowySzablon.SetChecked(false);
  EdytujSzablon.SetChecked(false);
  okno_.KoniecTrybuEdycji(false, false);
  SkasujElementy(e_, false);
  auto& sz = e_.Podpory.Szablon;
  sz.Pozycje.clear();
  sz.Plik.clear();
  const std::string folder = platform::GetCurrentFolder();
  OpenDialogSzablon.InitialDir = folder;
  OpenDialogSzablon.DefaultExt = "TXT";
  OpenDialogSzablon.Filter = "Pliki tekstowe|*.txt";
  OpenDialogSzablon.FileName.clear();
  if (!OpenDialogSzablon.Execute()) {
    platform::SetCurrentFolder(folder);
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  std::vector<std::string> wiersze;
  {
    std::ifstream plik(OpenDialogSzablon.FileName, std::ios::binary);
    std::string w;
    while (std::getline(plik, w)) {
      if (!w.empty() && w.back() == '\r') w.pop_back();
      wiersze.push_back(platform::Cp1250NaUtf8(w));
    }
  }
  platform::SetCurrentFolder(folder);
  sz.Pozycje = SzablonZTekstu(wiersze, e_.Obliczenia.FolderProgramu);
  sz.KopiaWspolrzednych = e_.WspolrzedneWezlow;
  sz.ZTekstu = true;
  sz.Zmiana = true;
  PokazSzablon(false, false);
}


// "Nowy..": every column support of the model becomes an entry at its
// node, turned as its node system is; the form opens with the template
// marked as changed.
void OknoPodpor::NowySzablonZPodpor() {
  okno_.ListaWyboru->Ukryj();
  NowySzablon.SetChecked(true);
  EdytujSzablon.SetChecked(false);
  okno_.KoniecTrybuEdycji(false, false);
  auto& sz = e_.Podpory.Szablon;
  sz.Pozycje.clear();
  sz.Plik.clear();
  std::vector<TTypPodpory> typy;
  if (e_.Pliki().TYP.Istnieje()) CzytajRekordy(e_.Pliki().TYP, typy);
  std::vector<TUkladWezla> uklady;
  if (e_.Pliki().KIW.Istnieje()) CzytajRekordy(e_.Pliki().KIW, uklady);
  for (const TPodpora& p : e_.PodporyWezlow) {
    if (p.Scienna || p.Typ < 1 || p.Typ > typy.size() || p.Wezel < 1 || p.Wezel > e_.LiczbaWezlow()) continue;
    const TTypPodpory& t = typy[p.Typ - 1];
    if (t.Rodzaj != kPodporaSlup) continue;
    const TWezel& w = e_.WspolrzedneWezlow[p.Wezel - 1];
    TPozycjaSzablonu s{};
    s.Rodzaj = kPozycjaSlup;
    s.X = w.x, s.Y = w.y;
    s.Opis = TypNaPozycjeSzablonu(t);
    for (const TUkladWezla& u : uklady) {
      if (u.Wezel != p.Wezel) continue;
      if (u.Rodzaj == 3 && u.KatZ != 0) s.Kat = u.KatZ;
      else if (u.Rodzaj == 1) s.Kat = std::atan2(u.Punkt1[1] - w.y, u.Punkt1[0] - w.x) * 180 / std::numbers::pi;
    }
    s.Opis.KatObrotu = s.Kat;
    sz.Pozycje.push_back(s);
  }
  sz.Zmiana = true;
  PokazSzablon(true, false);
}

}  // namespace qd6::edytor
