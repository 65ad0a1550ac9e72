# The program full screen at 1920 x 1080, after window-bench's measures at 1280 x 800, which
# source this: how long its busiest screens take to make a frame, and how far a caption stands
# from its sound after five minutes of a story while every core is kept busy. It appends rows to
# the file $rows, as "WHAT|OURS|UNIT|TARGET", and explains them on standard error.
# Frame times go to $frame_rows, as "WHAT|FRAMES|MEDIAN|P99|TARGET". Each is taken over at least a
# hundred frames, so that no one slow frame decides its row.
# Uses bin, content, cache, work and pids of window-bench, and the helpers of session.sh.

big=1920x1080
# The week-2 story of the first month, made five minutes long: its sample, played 13 times.
long_story=contents_TOTAL/contents_BtoC_T_st/Level_2/Month_3/3-12/04_Musical_Story_2
long_story+=/Musical_Story_3_2
long_week=contents_TOTAL/contents_BtoC_T/Level_2/Month_3/3-12/data.xml
passes=13
long_video=$cache/story-long-1500k.flv
long_movie=$cache/story-long.movie
# Where the program's clock puts the tones, against the sentences; the second of the first
# sentence; the seconds of a pass.
long_timing=$cache/story-long.timing
# Captions count from this second of the story on.
after=299.8
beep=3000 # Hz, a tone that marks each sentence's first frame in the sound
band="bandpass=f=$beep:width_type=q:width=10"
# Only the pixels that are white, as the letters of a caption are, stay lit.
white="lutrgb=r='if(gt(val,235),255,0)':g='if(gt(val,235),255,0)':b='if(gt(val,235),255,0)'"
white+=",format=gray,lut=y='if(gt(val,225),255,0)'"

# to_screen X Y: where a point of the stage is on the big screen.
to_screen() {
    awk -v x="$1" -v y="$2" -v size="$big" 'BEGIN {
        split(size, s, "x"); k = s[1] / 1280 < s[2] / 800 ? s[1] / 1280 : s[2] / 800
        printf "%d %d\n", (s[1] - 1280 * k) / 2 + k * x, (s[2] - 800 * k) / 2 + k * y }'
}
# tap X Y, and see WHAT X Y R G B: click and until_colour, in the stage's coordinates.
tap() { click $(to_screen "$1" "$2"); }
see() { until_colour "$1" $(to_screen "$2" "$3") "$4" "$5" "$6"; }

# walk NAME X Y WEEK_X R G B: from the home screen, through the course at X, Y, its first month
# and the week at WEEK_X, to the steps of its first day, whose panel shows that colour.
walk() {
    tap "$2" "$3"
    see "$1-months" 175 250 229 244 232
    tap 240 255
    see "$1-weeks" 250 770 61 155 233
    tap "$4" 712
    see "$1-days" 560 650 255 200 61
    tap 213 390
    see "$1-steps" 560 650 "$5" "$6" "$7"
}

# A stretch of the frame log: measured WHAT FROM, at its end. Stretches of one name make one row.
measured() { echo "$1|$2|$EPOCHREALTIME" >>"$work/stretches"; }

# play WHAT X Y NAME X Y R G B: opens the step at the first X, Y, waits for the colour at the
# second, and measures eight seconds of it.
play() {
    tap "$2" "$3"
    see "$4" "$5" "$6" "$7" "$8" "$9"
    local from=$EPOCHREALTIME
    sleep 8
    measured "$1" "$from"
}

# make_long_story: the video and its movie, in the cache. The sentences keep their timings in
# every pass, and a short tone at each first frame lets the sound be found in a recording.
make_long_story() {
    local video=$long_video movie=$long_movie source=$content/$long_story
    if [ -s "$video" ] && [ -s "$movie" ] && [ -s "$long_timing" ] &&
        [ "$video" -nt "$source.flv" ] && [ "$movie" -nt "${source}_st.movie" ]; then
        return
    fi
    echo "window-bench: making the five-minute story in $cache" >&2
    local folder=$work/long-movie
    mkdir -p "$folder"
    (cd "$folder" && unzip -q "${source}_st.movie")
    local length firsts
    length=$(sed -n 's/.*<lesson name="main" last="\([0-9]*\)".*/\1/p' "$folder/root.xml")
    [ -n "$length" ] || fail "the story's movie tells no length"
    firsts=$(sed -n 's/.*<sentence first="\([0-9]*\)".*/\1/p' "$folder/movie.xml")
    awk -v frames="$length" -v passes="$passes" '
        /<sentence / { sentence[++n] = $0; next }
        n && !done {
            for (pass = 0; pass < passes; pass++) for (i = 1; i <= n; i++) {
                line = sentence[i]; out = ""
                while (match(line, /[0-9]+/)) {
                    out = out substr(line, 1, RSTART - 1) (substr(line, RSTART, RLENGTH) + pass * frames)
                    line = substr(line, RSTART + RLENGTH)
                }
                print out line
            }
            done = 1
        }
        { print }' "$folder/movie.xml" >"$folder/movie.new"
    mv "$folder/movie.new" "$folder/movie.xml"
    sed -i "s/last=\"$length\"/last=\"$((length * passes))\"/g" "$folder/root.xml"
    "$bin/vovo-pack" pack --key "$content/../keys/development.key" "$folder" "$movie.new" >&2 ||
        fail "the five-minute story's movie could not be signed"

    local pass=$(awk -v l="$length" 'BEGIN { print l / 30 }') marks=""
    for first in $firsts; do
        marks+=$(awk -v f="$first" -v p="$pass" 'BEGIN {
            printf "between(mod(t\\,%s)\\,%.4f\\,%.4f)+", p, f / 30, f / 30 + 0.06 }')
    done
    ffmpeg -nostdin -loglevel error -y -stream_loop $((passes - 1)) -i "$source.flv" \
        -f lavfi -i "aevalsrc=0.5*sin(2*PI*$beep*t)*(${marks%+}):s=22050:d=$((length * passes / 30))" \
        -filter_complex "[0:a]volume=0.5[story];[story][1:a]amix=inputs=2:normalize=0[sound]" \
        -map 0:v -map "[sound]" -t "$(awk -v l="$length" -v p="$passes" 'BEGIN { print l * p / 30 }')" \
        -c:v libx264 -preset medium -b:v 1500k -maxrate 2000k -bufsize 3000k -g 30 -pix_fmt yuv420p \
        -c:a libmp3lame -b:a 64k -ar 22050 -ac 1 -f flv "$video.new"

    # Where the program's clock puts each tone, against where the lesson puts its sentence: the
    # program counts from the first picture's timestamp, and the encoder delays the sound.
    local firstPicture firstSound
    firstPicture=$(ffprobe -v error -select_streams v -show_entries packet=pts_time \
        -read_intervals '%+#1' -of csv=p=0 "$video.new" | head -n 1)
    firstSound=$(ffprobe -v error -select_streams a -show_entries stream=start_time -of csv=p=0 \
        "$video.new")
    onsets "$video.new" "$(awk -v a="$firstSound" -v v="$firstPicture" 'BEGIN { print a - v }')" |
        awk -v l="$length" -v p="$passes" -v firsts="$firsts" '
            { got[++g] = $1 }
            END {
                n = split(firsts, f, " ")
                for (k = 0; k < p; k++) for (i = 1; i <= n; i++) {
                    due = (f[i] + k * l) / 30; best = ""
                    for (j = 1; j <= g; j++) if (best == "" || (got[j] - due)^2 < (best - due)^2) best = got[j]
                    if (best == "" || (best - due)^2 > 0.04) exit 1
                    sum += best - due; m++
                }
                # The delay, the second of the first sentence, and the seconds of a pass.
                printf "%.4f %.4f %.4f\n", sum / m, f[1] / 30, l / 30 }' >"$long_timing.new" ||
        fail "the five-minute story's tones were not all found"
    mv "$movie.new" "$movie"
    mv "$video.new" "$video"
    mv "$long_timing.new" "$long_timing"
}

# onsets FILE START: the seconds at which a tone begins, counting its samples from START on.
onsets() {
    local peak quiet
    peak=$(ffmpeg -hide_banner -nostdin -i "$1" -map 0:a -af "$band,volumedetect" -f null - 2>&1 |
        sed -n 's/.*max_volume: \(-\?[0-9.]*\) dB.*/\1/p')
    [ -n "$peak" ] || return 1
    quiet=$(awk -v p="$peak" 'BEGIN { print p - 12 }')
    ffmpeg -hide_banner -nostdin -i "$1" -map 0:a \
        -af "asetpts=N/SR/TB,$band,silencedetect=n=${quiet}dB:d=0.3" -f null - 2>&1 |
        awk -v start="$2" '/silence_end/ {
            for (i = 1; i <= NF; i++) if ($i == "silence_end:") printf "%.4f\n", start + $(i + 1) }'
}

# The row of the stretches of the frame log with one name: how many frames drew anything, their
# median and their 99th percentile, against a quarter of the period of the frame rate that the
# stage mostly had (half of it on fewer than eight cores, as a classroom machine may have).
frame_row() {
    local what=$1
    awk -F'|' -v what="$what" '$1 == what { print $2, $3 }' "$work/stretches" |
        awk 'FNR == NR { from[++n] = $1; to[n] = $2; next }
             $4 == 1 { for (i = 1; i <= n; i++) if ($1 >= from[i] && $1 <= to[i]) { print $2, $3; next } }' \
            - "$work/frames" |
        sort -n | awk -v what="$what" -v cores="$(nproc)" '
            { took[NR] = $1; rates[$2]++ }
            END {
                if (NR == 0) { print what " drew nothing" > "/dev/stderr"; exit 1 }
                for (r in rates) if (rates[r] > most) { most = rates[r]; rate = r }
                at = int(NR * 0.99 + 0.99); if (at > NR) at = NR
                printf "%s|%d|%.1f|%.1f|under %.1f ms\n", what, NR, took[int((NR + 1) / 2)], took[at],
                    (cores >= 8 ? 250 : 500) / rate
                printf "window-bench: %s: %d frames at %s a second, slowest %.1f ms\n",
                    what, NR, rate, took[NR] > "/dev/stderr" }' >>"$frame_rows"
}

# record SECONDS NAME: films the caption's line and records the speaker, both on the wall clock.
record() {
    read -r x y < <(to_screen 240 762)
    read -r right _ < <(to_screen 1040 762)
    ffmpeg -nostdin -loglevel error -y -copyts \
        -use_wallclock_as_timestamps 1 -thread_queue_size 4096 -f x11grab -framerate 100 \
        -video_size "$((right - x))x6" -grab_x "$x" -grab_y "$y" -t "$1" -i "$DISPLAY" \
        -use_wallclock_as_timestamps 1 -thread_queue_size 4096 -f pulse -fragment_size 1920 -t "$1" \
        -i speaker.monitor -map 0:v -c:v ffv1 "$work/$2-line.mkv" -map 1:a -c:a copy "$work/$2-sound.mkv"
}

# offsets NAME FROM: how late each caption that began after FROM (wall clock) showed, in frames,
# after the sound of its first frame was heard.
offsets() {
    # The sound: its first sample left the speaker no later than any packet of it arrived.
    local heard
    heard=$(ffprobe -v error -show_entries packet=pts_time,size -of csv=p=0 "$work/$1-sound.mkv" |
        awk -F, '{ samples += $2 / 4; d = $1 - samples / 48000; if (NR == 1 || d < least) least = d }
                 END { printf "%.6f", least }')
    onsets "$work/$1-sound.mkv" "$heard" >"$work/$1-tones"
    # The picture: each frame on which the line turns white with text.
    ffmpeg -nostdin -loglevel quiet -copyts -i "$work/$1-line.mkv" \
        -vf "$white,signalstats,metadata=print:key=lavfi.signalstats.YAVG:file=-" -f null - |
        awk '/^frame/ { split($2, p, ":"); t = p[2] / 1000 }
             /YAVG/ {
                 split($0, v, "="); on = v[2] > 5
                 if (on && seen && !was) printf "%.4f\n", t
                 was = on; seen = 1 }' >"$work/$1-captions"
    awk -v from="$2" -v delay="$(cut -d ' ' -f 1 "$long_timing")" '
        FNR == NR { tone[++n] = $1; next }
        $1 >= from {
            best = ""
            for (i = 1; i <= n; i++) if (best == "" || (tone[i] - $1)^2 < (best - $1)^2) best = tone[i]
            if (best != "" && (best - $1)^2 < 1) printf "%.2f\n", 30 * ($1 - best + delay)
            else printf "window-bench: no tone within a second of the caption at %.3f\n", $1 >"/dev/stderr"
        }' "$work/$1-tones" "$work/$1-captions"
}

# caption_row WHAT NAME FROM TARGET: the worst of the offsets, with all of them on standard error.
caption_row() {
    local late
    late=$(offsets "$2" "$3" | xargs)
    [ -n "$late" ] || fail "no caption of $1 was seen with its sound"
    echo "window-bench: $1: captions after their sound by $late frames" >&2
    awk -v what="$1" -v late="$late" -v target="$4" 'BEGIN {
        n = split(late, l, " "); for (i = 1; i <= n; i++) if (l[i]^2 > worst^2) worst = l[i]
        printf "%s|%.1f|frames|%s\n", what, worst, target }' >>"$rows"
}

measure_big_screen() {
    make_long_story
    # New files in place of the links, which lead to the content that the trees were linked from.
    cp "$long_video" "$work/content/$long_story.flv.new"
    cp "$long_movie" "$work/content/${long_story}_st.movie.new"
    mv "$work/content/$long_story.flv.new" "$work/content/$long_story.flv"
    mv "$work/content/${long_story}_st.movie.new" "$work/content/${long_story}_st.movie"
    # Its captions, too, are its lines again in every pass.
    awk -v passes="$passes" '
        /<Musical_Story>/ && ++stories == 2 { inside = 1; print; next }
        inside && /<\/Musical_Story>/ {
            for (s = 1; s <= runs; s++) for (p = 0; p < passes; p++)
                for (i = first[s]; i <= last[s]; i++) print line[i]
            inside = 0; print; next
        }
        inside {
            line[++n] = $0; tag = $1; sub(/>.*/, "", tag)
            if (tag != previous) first[++runs] = n
            last[runs] = n; previous = tag; next
        }
        { print }' "$work/content/$long_week" >"$work/week.xml"
    mv "$work/week.xml" "$work/content/$long_week"

    start_display "$big"
    VOVO_FRAME_TIMES=$work/frames "$work/content/vovo-english" --set productType=BtoB_online \
        --set dataDir="$work/big-data" --set seed=1 --set contentServer="$address" \
        --set voiceIP="$address" 2>>"$work/big.log" &
    local app=$!
    pids+=("$app")
    see big-login 620 612 255 111 97
    tap 680 385
    xdotool type --delay 50 demo
    tap 640 630
    see big-level-menu 160 250 255 226 223

    local from=$EPOCHREALTIME
    walk big 506 310 433 155 123 232
    measured "menu transitions" "$from"

    play "a story with captions" 507 290 big-story 640 775 88 133 112
    tap 115 39
    see big-steps-again 560 650 155 123 232
    # The pause button of the control bar shows once it plays.
    play "a story-and-play song" 243 518 big-song 285 39 255 111 97

    from=$EPOCHREALTIME
    tap 47 38
    see big-level-menu-again 160 250 255 226 223
    walk big-elementary 197 560 433 255 111 97
    measured "menu transitions" "$from"
    from=$EPOCHREALTIME
    tap 507 290
    sleep 13
    measured "the matching game's shuffle" "$from"

    tap 47 38
    see big-home 160 250 255 226 223
    tap 307 725
    sleep 2
    # Each page turn draws one frame: through the nine pages and back, again and again.
    from=$EPOCHREALTIME
    for _ in $(seq 7); do
        for button in 1231 47; do
            for _ in $(seq 8); do
                tap "$button" 454
                sleep 0.3
            done
        done
    done
    measured "collection pages of thumbnails" "$from"

    # The five-minute story, with one busy loop per core beside it, at the same priority.
    from=$EPOCHREALTIME
    tap 57 132
    see big-level-menu-last 160 250 255 226 223
    walk big-week-2 506 310 614 155 123 232
    measured "menu transitions" "$from"
    local busy=()
    for _ in $(seq "$(nproc)"); do
        { while :; do :; done; } &
        busy+=($!)
    done
    pids+=("${busy[@]}")
    local played=$EPOCHREALTIME
    tap 507 290
    local pass span
    pass=$(cut -d ' ' -f 3 "$long_timing")
    span=$(awk -v p="$pass" 'BEGIN { print p + 4 }')
    record "$span" start
    # The last pass, from a second before it begins.
    sleep "$(awk -v from="$played" -v now="$EPOCHREALTIME" -v p="$pass" -v n="$passes" \
        'BEGIN { s = (n - 1) * p - 1 - (now - from); print (s > 0 ? s : 0) }')"
    record "$span" end
    kill "${busy[@]}"
    kill -0 "$app" 2>/dev/null ||
        fail "the course ended during the long story: $(tail -n 3 "$work/big.log")"
    tap 1231 38
    wait "$app" || fail "the course exited with $?: $(tail -n 3 "$work/big.log")"

    cut -d '|' -f 1 "$work/stretches" | awk '!seen[$0]++' | while read -r what; do
        frame_row "$what"
    done
    caption_row "caption against sound at the start, cores busy" start 0 "-"
    # The story's second 0 on the wall clock is that of its first tone, less the tone's second.
    local counted
    counted=$(awk -v t="$(head -n 1 "$work/start-tones")" -v first="$(cut -d ' ' -f 2 "$long_timing")" \
        -v after="$after" 'BEGIN { printf "%.3f", t - first + after }')
    caption_row "caption against sound after 5 min, cores busy" end "$counted" \
        "within 2 frames"
}
