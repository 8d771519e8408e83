#!/usr/bin/env bash
# The window in the user's language: started under LANGUAGE=de the introduction
# and the buttons read in German (tesseract reads the screen), and under the C
# locale the same program shows its English.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
require_chime
command -v tesseract >/dev/null || fail "tesseract is not installed (Debian: tesseract-ocr)"
tesseract --list-langs 2>/dev/null | grep -qx deu || fail "tesseract has no German (Debian: tesseract-ocr-deu)"

# read_window NAME ENV...: starts the program with ENV, waits for its painted
# window, reads its text into OCR_TEXT and ends it.
read_window() {
    local name=$1
    shift
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$E2E_BIN" >"$E2E_DIR/$name.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
    wait_for_main_window "$PROGRAM_PID"
    wait_painted
    local crop_png="$E2E_DIR/$name-window.png" ocr_png="$E2E_SHOTS/language-$name.png"
    # Text may come a moment after the white body: read until the introduction is there.
    _read() {
        screenshot "language-$name-screen"
        crop "$SHOT" "$MAIN_X" "$MAIN_Y" "$MAIN_W" "$MAIN_H" "$crop_png"
        # Grey 13 px text: darkened and three times larger, tesseract reads it whole.
        # Read twice, as a page and as one column of text of several sizes: each
        # way alone has dropped a whole row (the buttons with the link) of a window
        # the other reads in full.
        convert "$crop_png" -colorspace Gray -resize 300% -level 45%,95% "$ocr_png"
        OCR_TEXT=$(tesseract "$ocr_png" - -l "$OCR_LANG" 2>/dev/null
            tesseract "$ocr_png" - -l "$OCR_LANG" --psm 4 2>/dev/null)
        [ "$(wc -w <<<"$OCR_TEXT")" -ge 120 ] # the introduction, read twice
    }
    poll "$E2E_TIMEOUT" _read || fail "$name: no introduction read on screen; read: $OCR_TEXT"
    end_with_sigterm "$PROGRAM_PID"
}

# expect NAME WORDS_FOUND WORDS_ABSENT: whole words, in any case (the OCR reads a
# small capital now and then as a lower-case letter: "start" for "Start").
expect_words() {
    local name=$1 word
    for word in $2; do
        grep -qiw -- "$word" <<<"$OCR_TEXT" || fail "$name: '$word' not read on screen; read: $OCR_TEXT"
    done
    for word in $3; do
        ! grep -qiw -- "$word" <<<"$OCR_TEXT" || fail "$name: '$word' read on screen; read: $OCR_TEXT"
    done
    ok "$name: read $(wc -w <<<"$2") expected words, none of $(wc -w <<<"$3") from the other language"
}

OCR_LANG=deu
read_window german LANGUAGE=de LANG=de_DE.UTF-8
note "German window as read: $(tr '\n' ' ' <<<"$OCR_TEXT")"
expect_words german "Büro Computer Verspannungen Kopfschmerzen Lebensqualität Start Später Beenden" \
    "Working office tension headaches Remind Exit"

OCR_LANG=eng
read_window english LANG=C
expect_words english "Working office tension headaches flexibility Start Exit" \
    "Büro Verspannungen Kopfschmerzen Später Beenden"
