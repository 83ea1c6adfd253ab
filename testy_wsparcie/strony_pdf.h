#pragma once
// A printed PDF file read back for tests: its pages, counted by their page
// objects, and what poppler's tools find in it (poppler-utils, installed by
// scripts/build.sh): the text, the fonts and the pictures.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace qd6::testy {

inline int StronyPdf(const std::filesystem::path& plik) {
  std::ifstream in(plik, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), {});
  int strony = 0;
  for (std::size_t i = pdf.find("/Type /Page"); i != std::string::npos; i = pdf.find("/Type /Page", i + 1))
    if (pdf.compare(i, 12, "/Type /Pages") != 0) ++strony;
  return strony;
}

// What a poppler tool prints for the file (its stdout), or an empty text
// when the tool could not run.
inline std::string NarzedziePdf(const std::string& narzedzie, const std::filesystem::path& plik,
                                const std::string& opcje = "") {
  const std::string polecenie = narzedzie + " " + opcje + " '" + plik.string() + "'" +
                                (narzedzie == "pdftotext" ? " -" : "") + " 2>/dev/null";
  std::string wynik;
  if (FILE* f = ::popen(polecenie.c_str(), "r")) {
    char bufor[4096];
    std::size_t n = 0;
    while ((n = std::fread(bufor, 1, sizeof bufor, f)) > 0) wynik.append(bufor, n);
    ::pclose(f);
  }
  return wynik;
}

// The text of the pages in their printed layout (pdftotext -layout).
inline std::string TekstPdf(const std::filesystem::path& plik) { return NarzedziePdf("pdftotext", plik, "-layout"); }

// One font of the file as pdffonts lists it.
struct CzcionkaPdf {
  std::string nazwa;
  bool osadzona = false;
};
inline std::vector<CzcionkaPdf> CzcionkiPdf(const std::filesystem::path& plik) {
  std::vector<CzcionkaPdf> w;
  std::istringstream in(NarzedziePdf("pdffonts", plik));
  std::string linia;
  int numer = 0;
  while (std::getline(in, linia))
    if (++numer > 2 && !linia.empty()) {
      // name type [encoding] emb sub uni object ID: the three yes/no
      // columns stand before the object number and generation.
      std::istringstream l(linia);
      std::vector<std::string> slowa;
      for (std::string s; l >> s;) slowa.push_back(s);
      if (slowa.size() < 6) continue;
      w.push_back({slowa[0], slowa[slowa.size() - 5] == "yes"});
    }
  return w;
}

// The pictures of the file (pdfimages -list): page, width and height in
// pixels.
struct ObrazPdf {
  int strona = 0, szerokosc = 0, wysokosc = 0;
};
inline std::vector<ObrazPdf> ObrazyPdf(const std::filesystem::path& plik) {
  std::vector<ObrazPdf> w;
  std::istringstream in(NarzedziePdf("pdfimages", plik, "-list"));
  std::string linia;
  int numer = 0;
  while (std::getline(in, linia))
    if (++numer > 2 && !linia.empty()) {
      std::istringstream l(linia);
      ObrazPdf o;
      int ktory = 0;
      std::string typ;
      if (l >> o.strona >> ktory >> typ >> o.szerokosc >> o.wysokosc) w.push_back(o);
    }
  return w;
}

}  // namespace qd6::testy
