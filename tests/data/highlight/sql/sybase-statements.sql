/* Daily order report
   spread over three lines */
create procedure daily_report @day datetime, @limit int = 10
as
begin
    declare @total money, @count int
    select @count = count(*), @total = sum(amount) -- rows of the day
      from orders
     where order_date >= @day and order_date < dateadd(day, 1, @day)
    if @count > @limit print 'more than ''enough'' orders'
    else print "few ""orders"" today"
    select name, 'a string that goes on
over two lines' from customers where id <> 0 and code != 'x'
    update stock set qty = qty - 1, price = price * 1.5 where id = 12-3
    select @@rowcount, @@error /* inline */ + 1 / 2 % 3
    waitfor delay '00:00:05'
end
go
select a||b, c&d, e|f, g^h, ~i, j<<2, k>>1, l<=m, n>=o, p==q, r!=s, t+=1, u<>v
