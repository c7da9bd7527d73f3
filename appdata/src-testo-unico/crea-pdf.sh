#!/bin/sh
# Builds ../TestoUnico.pdf from TestoUnico.html with LibreOffice Writer. The HTML import puts
# the footer (the page numbers) on right-hand pages only: the footer is copied to the left-hand
# pages of the intermediate ODT before it becomes a PDF.
set -eu
cd "$(dirname "$0")"
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
soffice --headless --infilter="HTML (StarWriter)" --convert-to odt --outdir "$lavoro" TestoUnico.html >/dev/null
mkdir "$lavoro/odt"
(cd "$lavoro/odt" && unzip -q ../TestoUnico.odt)
python3 - "$lavoro/odt/styles.xml" <<'PY'
import re, sys
percorso = sys.argv[1]
stili = open(percorso, encoding="utf-8").read()
piede = re.search(r"<style:footer>(.*?)</style:footer>", stili, re.S)
if piede is None:
    sys.exit("TestoUnico.html: nessun piè di pagina")
if "<style:footer-left>" not in stili:
    stili = stili.replace("</style:footer>", "</style:footer><style:footer-left>" + piede.group(1) + "</style:footer-left>", 1)
open(percorso, "w", encoding="utf-8").write(stili)
PY
rm "$lavoro/TestoUnico.odt"
(cd "$lavoro/odt" && zip -q -X -0 ../TestoUnico.odt mimetype && zip -q -X -r ../TestoUnico.odt . -x mimetype)
soffice --headless --convert-to pdf:writer_pdf_Export --outdir "$lavoro" "$lavoro/TestoUnico.odt" >/dev/null
mv "$lavoro/TestoUnico.pdf" ../TestoUnico.pdf
qpdf --check ../TestoUnico.pdf >/dev/null
echo "../TestoUnico.pdf: $(pdfinfo ../TestoUnico.pdf | sed -n 's/^Pages: *//p') pagine"
