#!/bin/sh
# Commit subjects stay under 72 characters, so that `git log --oneline` and
# every tool that shows one line a commit reads whole; what a change is for
# goes in the body. Checked for the commits after 9b1db71 (three older
# subjects are longer and stay as they are: history is not rewritten).
# Skipped (77) outside a git clone, or in one that lacks that commit (shallow).
root="${1:?usage: commit_subjects.sh SOURCE_ROOT}"
since=9b1db71
# Longer ones that landed after it, before this check did; they stay too.
landed_long="73698d6"
cd "$root" || exit 1
if ! git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  echo "not a git clone: nothing to check"
  exit 77
fi
if ! git cat-file -e "$since^{commit}" 2> /dev/null; then
  echo "commit $since is not in this clone (a shallow one?): nothing to check"
  exit 77
fi
tab=$(printf '\t')
long=0
git log --format="%H$tab%s" "$since..HEAD" > "${TMPDIR:-/tmp}/gymtap-subjects-$$"
while IFS="$tab" read -r hash subject; do
  landed=no
  for known in $landed_long; do
    case "$hash" in "$known"*) landed=yes ;; esac
  done
  [ $landed = yes ] && continue
  length=$(printf '%s' "$subject" | LC_ALL=C.UTF-8 wc -m)
  if [ "$length" -ge 72 ]; then
    echo "$(echo "$hash" | cut -c1-7): the subject is $length characters (under 72, please; the rest goes in the body): $subject"
    long=1
  fi
done < "${TMPDIR:-/tmp}/gymtap-subjects-$$"
rm -f "${TMPDIR:-/tmp}/gymtap-subjects-$$"
exit $long
